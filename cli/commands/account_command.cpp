// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/account_command.h"

#include "account_stack.h"
#include "cli_args.h"
#include "cli_context.h"
#include "security/session_file_secret_store.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

#include <qcoro/qcorosignal.h>

#include <functional>

namespace {

const QString kAccountUsage = QStringLiteral(
    "account register --email E --name N --password-stdin | account verify --email E --code C\n"
    "       | account login --email E --password-stdin | account logout [--force] | account status [--json]\n"
    "       (each also takes --session-file)");
const QString kSyncUsage = QStringLiteral("sync [--json] [--session-file]");
const QString kSessionFile = QStringLiteral("--session-file");

using Body = std::function<QCoro::Task<int>(AccountStack &)>;

// Printed after any refusal caused by a missing vault. It names the exact file path that
// --session-file would use for this data folder.
void explainNoVault(CliContext &ctx)
{
    ctx.io().err << "Kovani keeps no session without a credential vault. To keep it in a file only you can "
                    "read, add --session-file ("
                 << AccountStack::sessionFilePath(ctx.dataFolder()) << ")." << Qt::endl;
}

void explain(CliContext &ctx, const ApiException &e)
{
    ctx.io().err << "error: " << e.message() << Qt::endl;
    // devCode is optional. It is printed only when the service returned one.
    if (e.devCode())
        ctx.io().err << "Development code: " << *e.devCode() << Qt::endl;
    if (e.code() == QLatin1String("vault_unavailable"))
        explainNoVault(ctx);
}

// Needed is used by register, verify and login, which would start a session. Optional is used by
// logout, status and sync, which work without a vault.
enum class Vault { Needed, Optional };

// Opens the account stack, restores the stored session, runs `body` and stores what it changed.
// Every failure is printed here: nothing escapes the coroutine. A command that would start a
// session stops before asking the service when there is nowhere to keep that session (a code
// would otherwise be used up for nothing).
QCoro::Task<int> withAccount(CliContext &ctx, bool useSessionFile, Vault vault, Body body)
{
    std::unique_ptr<AccountStack> stack = AccountStack::open(ctx, useSessionFile);
    if (!stack)
        co_return ExitFailure;
    // The code stays ExitFailure when the vault is refused or anything is thrown. Only a body that
    // finishes sets it.
    int code = ExitFailure;
    try {
        // The vault error is read only after restore, and every exit path below runs after restore
        // has finished.
        co_await stack->auth().restore();
        if (vault == Vault::Needed && !stack->auth().vaultError().isEmpty()) {
            ctx.io().err << "error: " << stack->auth().vaultError() << Qt::endl;
            explainNoVault(ctx);
        } else {
            // Exceptions from the body land in the catch blocks below. Any other exception type is
            // not caught here.
            code = co_await body(*stack);
        }
    } catch (const ApiException &e) {
        explain(ctx, e);
    } catch (const std::exception &e) {
        ctx.io().err << "error: " << e.what() << Qt::endl;
    }
    // The save runs after failures too, so whatever restore or the body changed is stored. A
    // failed save turns even a successful body into ExitFailure.
    if (!ctx.save())
        co_return ExitFailure;
    co_return code;
}

int run(CliContext &ctx, bool useSessionFile, Body body, Vault vault = Vault::Optional)
{
    // waitFor blocks until the coroutine finishes, so the lambdas may capture the caller's
    // arguments and options by reference. Those stay alive for the whole run.
    return QCoro::waitFor(withAccount(ctx, useSessionFile, vault, std::move(body)));
}

// Takes one line from standard input. An empty line or end of input gives nullopt after the usage
// message, and callers then return ExitUsage without printing again.
std::optional<QString> passwordFrom(CliContext &ctx, const CliArgs &a, const QString &usage)
{
    if (!a.flag(QStringLiteral("--password-stdin"))) {
        usageError(ctx.io(), usage, QStringLiteral("passwords are read from standard input: add --password-stdin"));
        return std::nullopt;
    }
    const QString password = ctx.io().in.readLine();
    if (password.isEmpty()) {
        usageError(ctx.io(), usage, QStringLiteral("no password on standard input"));
        return std::nullopt;
    }
    return password;
}

// A sign-in of someone else than the owner of this ledger empties it first.
void adoptLedger(AccountStack &s, CliContext &ctx)
{
    // When auth reports an owner change, the local ledger is reset before the greeting is printed.
    if (s.auth().consumeOwnerChange()) {
        s.store().resetLocal();
        ctx.io().out << "The local ledger belonged to another account and was emptied." << Qt::endl;
    }
    const std::optional<UserProfile> &user = s.auth().user();
    // The greeting is skipped when auth holds no user profile.
    if (user)
        ctx.io().out << "Signed in as " << user->displayName << " <" << user->email << ">." << Qt::endl;
}

int registerAccount(const CliArgs &a, CliContext &ctx)
{
    const QString usage = QStringLiteral("account register --email E --name N --password-stdin");
    const auto email = a.option(QStringLiteral("--email"));
    const auto name = a.option(QStringLiteral("--name"));
    if (!email || !name)
        return usageError(ctx.io(), usage, QStringLiteral("--email and --name are needed"));
    // The password is read before any account stack is opened, so a usage error costs no service
    // request.
    const auto password = passwordFrom(ctx, a, usage);
    if (!password)
        return ExitUsage;
    return run(ctx, a.flag(kSessionFile), [&](AccountStack &s) -> QCoro::Task<int> {
        const std::optional<PendingVerification> pending = co_await s.auth().registerAccount(*email, *name, *password);
        // A pending verification means the account still needs the e-mailed code. Without one, the
        // registration signed in at once and the ledger is adopted like after a login.
        if (pending) {
            ctx.io().out << "Registered " << pending->email << ". Enter the code from the e-mail with: kovani-cli "
                         << "account verify --email " << pending->email << " --code CODE" << Qt::endl;
            if (pending->devCode)
                ctx.io().out << "Development code: " << *pending->devCode << Qt::endl;
        } else {
            adoptLedger(s, ctx);
        }
        co_return ExitOk;
    }, Vault::Needed);
}

int verify(const CliArgs &a, CliContext &ctx)
{
    const auto email = a.option(QStringLiteral("--email"));
    const auto code = a.option(QStringLiteral("--code"));
    if (!email || !code)
        return usageError(ctx.io(), QStringLiteral("account verify --email E --code C"),
                          QStringLiteral("--email and --code are needed"));
    return run(ctx, a.flag(kSessionFile), [&](AccountStack &s) -> QCoro::Task<int> {
        co_await s.auth().verifyEmail(*email, *code);
        adoptLedger(s, ctx);
        co_return ExitOk;
    }, Vault::Needed);
}

int login(const CliArgs &a, CliContext &ctx)
{
    const QString usage = QStringLiteral("account login --email E --password-stdin");
    const auto email = a.option(QStringLiteral("--email"));
    if (!email)
        return usageError(ctx.io(), usage, QStringLiteral("--email is needed"));
    const auto password = passwordFrom(ctx, a, usage);
    if (!password)
        return ExitUsage;
    return run(ctx, a.flag(kSessionFile), [&](AccountStack &s) -> QCoro::Task<int> {
        co_await s.auth().login(*email, *password);
        adoptLedger(s, ctx);
        co_return ExitOk;
    }, Vault::Needed);
}

int logout(const CliArgs &a, CliContext &ctx)
{
    return run(ctx, a.flag(kSessionFile), [&](AccountStack &s) -> QCoro::Task<int> {
        // When not signed in, the code still goes on to delete any session file below.
        if (s.auth().status() != AuthStatus::signedIn) {
            ctx.io().out << "Not signed in." << Qt::endl;
        } else {
            // Sync is started before signOut. A false result from signOut means unpushed changes
            // remain, and --force is handed to signOut to drop them.
            s.sync().start();
            const bool done = co_await s.services().signOut(a.flag(QStringLiteral("--force")));
            if (!done) {
                ctx.io().err << "error: some changes have not reached the account service yet. Run kovani-cli sync, "
                                "or sign out with --force to drop them."
                             << Qt::endl;
                co_return ExitFailure;
            }
            ctx.io().out << "Signed out; the local ledger was emptied." << Qt::endl;
        }
        // The session file is deleted in both branches. A failed delete makes the command fail
        // even though the sign-out itself went through.
        if (s.sessionFile() && !s.sessionFile()->erase()) {
            ctx.io().err << "error: the session file " << s.sessionFile()->path() << " could not be deleted." << Qt::endl;
            co_return ExitFailure;
        }
        co_return ExitOk;
    });
}

int status(const CliArgs &a, CliContext &ctx)
{
    return run(ctx, a.flag(kSessionFile), [&](AccountStack &s) -> QCoro::Task<int> {
        const bool signedIn = s.auth().status() == AuthStatus::signedIn;
        const std::optional<UserProfile> &user = s.auth().user();
        // Here a vault error is only a warning, because status needs no place to keep a session.
        if (!s.auth().vaultError().isEmpty())
            ctx.io().err << "warning: " << s.auth().vaultError() << Qt::endl;
        if (a.flag(QStringLiteral("--json"))) {
            // The JSON always has all three keys, with null email and name when there is no user.
            const QJsonObject out{
                {QStringLiteral("status"), signedIn ? QStringLiteral("signedIn") : QStringLiteral("signedOut")},
                {QStringLiteral("email"), user ? QJsonValue(user->email) : QJsonValue()},
                {QStringLiteral("displayName"), user ? QJsonValue(user->displayName) : QJsonValue()},
            };
            ctx.io().out << QJsonDocument(out).toJson(QJsonDocument::Compact) << Qt::endl;
        } else if (signedIn && user) {
            ctx.io().out << "Signed in as " << user->displayName << " <" << user->email << ">." << Qt::endl;
        } else {
            ctx.io().out << "Not signed in." << Qt::endl;
        }
        co_return ExitOk;
    });
}

int liveCount(const auto &list)
{
    // Counts the records whose deleted field is false, so records marked deleted in the stored
    // lists are left out.
    return static_cast<int>(std::count_if(list.cbegin(), list.cend(), [](const auto &r) { return !r.deleted; }));
}

} // namespace

int runAccountCommand(const QStringList &args, CliContext &ctx)
{
    // One accepted set serves every subcommand. An option meant for another subcommand, such as
    // --code given to login, parses fine and is ignored.
    const CliArgs::Accepted accepted{
        .flags = {QStringLiteral("--password-stdin"), QStringLiteral("--force"), QStringLiteral("--json"), kSessionFile},
        .options = {QStringLiteral("--email"), QStringLiteral("--name"), QStringLiteral("--code")}};
    // No word counts are given, so extra positional words after the subcommand are not refused.
    return runSubcommand(args, ctx, accepted, kAccountUsage,
                         {{"register", registerAccount}, {"verify", verify}, {"login", login}, {"logout", logout},
                          {"status", status}});
}

int runSyncCommand(const QStringList &args, CliContext &ctx)
{
    const CliArgs a = CliArgs::parse(args, {.flags = {QStringLiteral("--json"), kSessionFile}, .options = {}});
    // Stray positional words give plain usage, because the parse error is empty in that case.
    if (!a.error().isEmpty() || !a.positional().isEmpty())
        return usageError(ctx.io(), kSyncUsage, a.error());
    return run(ctx, a.flag(kSessionFile), [&](AccountStack &s) -> QCoro::Task<int> {
        if (s.auth().status() != AuthStatus::signedIn) {
            ctx.io().err << "error: not signed in. Sign in with: kovani-cli account login --email E --password-stdin"
                         << Qt::endl;
            co_return ExitFailure;
        }
        // An owner change empties the local ledger before sync starts, so the sync begins from an
        // empty ledger.
        if (s.auth().consumeOwnerChange())
            s.store().resetLocal();
        SyncService &sync = s.sync();
        sync.start();
        // Waits for each changed emission and checks busy() again after it, ending the loop only
        // once sync reports it is no longer busy.
        while (sync.busy())
            co_await qCoro(&sync, &SyncService::changed);
        // State and last error are captured before stop().
        const SyncState state = sync.state();
        const std::optional<QString> lastError = sync.lastError();
        sync.stop();
        const FinanceStore &store = s.store();
        if (a.flag(QStringLiteral("--json"))) {
            // Gives the enumerator's name through Qt's meta-object data, which needs SyncState
            // registered as a Q_ENUM.
            const QString stateName = QString::fromLatin1(QMetaEnum::fromType<SyncState>().valueToKey(int(state)));
            const QJsonObject out{
                {QStringLiteral("state"), stateName},
                {QStringLiteral("lastError"), lastError ? QJsonValue(*lastError) : QJsonValue()},
                {QStringLiteral("wallets"), liveCount(store.storedWallets())},
                {QStringLiteral("transactions"), liveCount(store.storedTransactions())},
                {QStringLiteral("budgets"), liveCount(store.storedBudgets())},
                {QStringLiteral("goals"), liveCount(store.storedGoals())},
            };
            ctx.io().out << QJsonDocument(out).toJson(QJsonDocument::Compact) << Qt::endl;
        } else if (state == SyncState::idle) {
            ctx.io().out << "Synced: " << liveCount(store.storedWallets()) << " wallets, "
                         << liveCount(store.storedTransactions()) << " transactions, "
                         << liveCount(store.storedBudgets()) << " budgets, " << liveCount(store.storedGoals())
                         << " goals." << Qt::endl;
        }
        if (state != SyncState::idle)
            ctx.io().err << "error: " << lastError.value_or(QStringLiteral("sync did not finish")) << Qt::endl;
        co_return state == SyncState::idle ? ExitOk : ExitFailure;
    });
}
