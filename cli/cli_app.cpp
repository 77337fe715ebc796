// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_app.h"

#include "cli_context.h"
#include "commands/backup_command.h"
#include "commands/budget_command.h"
#include "commands/account_command.h"
#include "commands/export_command.h"
#include "commands/import_command.h"
#include "commands/money_command.h"
#include "commands/insight_command.h"
#include "commands/report_command.h"
#include "commands/sms_command.h"
#include "commands/tx_command.h"
#include "commands/wallet_command.h"

namespace {

// Printed after "usage: kovani-cli ". The first line lists the global options that runCli itself
// takes out.
const QString kUsage = QStringLiteral(
    "[--data DIR] [--now YYYY-MM-DDTHH:MM] COMMAND ...\n"
    "commands:\n"
    "  summary|compare|weekdays [--period P] | breakdown --bucket day|month|year [--period P] | trend [--months N]\n"
    "  safe-to-spend | subscriptions [--total] | insights | investments\n"
    "  wallet add NAME CODE [--color 0-7] | wallet list | wallet use ID\n"
    "  tx add AMOUNT MERCHANT [--type T] [--category ID] [--note TEXT] [--at YYYY-MM-DDTHH:MM]\n"
    "  tx list [--wallet ID] | tx delete ID | tx import FILE|-\n"
    "  budget set CATEGORY|total AMOUNT [--month YYYY-MM] | budget list [--month YYYY-MM]\n"
    "  backup [FILE|-] | restore FILE|- [--replace]\n"
    "  sms parse [FILE|-] | sms import [FILE|-] [--dry-run]\n"
    "  import FILE [--format csv|ofx|qif] [--wallet ID] [--dry-run] [--map date=N,amount=N,...] [--date-order dmy|mdy]\n"
    "  export csv|pdf [--period P] [--out PATH]\n"
    "  account register|verify|login|logout|status ... | sync [--json]\n"
    "  money format|compact|plain|parse|expr|is-expr ... [--batch]\n"
    "most commands take --json for machine-readable output");

} // namespace

int runCli(const QStringList &words, CliIo &io, const Clock &clock, const QString &defaultDataFolder)
{
    // --data and --now apply to every command, wherever they stand.
    QStringList rest;
    QString dataFolder = defaultDataFolder;
    std::optional<QString> nowText;
    // Every word is scanned, so a global option may stand before or after the command word. For
    // example, `tx list --data D --json` leaves `tx list --json` for the command, with D as the
    // folder. The word after --data or --now is always taken as its value, even when it starts
    // with "--".
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &w = words.at(i);
        if (w == QLatin1String("--data") || w == QLatin1String("--now")) {
            if (i + 1 >= words.size())
                return usageError(io, kUsage, QStringLiteral("%1 needs a value").arg(w));
            if (w == QLatin1String("--data"))
                dataFolder = words.at(++i);
            else
                nowText = words.at(++i);
        } else if (w.startsWith(QLatin1String("--data="))) {
            // 7 is the length of "--data=", so the value is everything after the sign.
            dataFolder = w.mid(7);
        } else if (w.startsWith(QLatin1String("--now="))) {
            // 6 is the length of "--now=".
            nowText = w.mid(6);
        } else {
            rest.append(w);
        }
    }
    // A fixed "now" makes any report reproducible.
    std::optional<FixedClock> fixedClock;
    if (nowText) {
        const auto at = Instant::parse(*nowText);
        // The length check pins the exact form: a value that Instant::parse accepts but that also
        // carries ":SS" seconds is 19 characters long and is refused.
        if (!at || nowText->size() != 16)
            return usageError(io, kUsage, QStringLiteral("--now takes a local date and time, YYYY-MM-DDTHH:MM"));
        fixedClock.emplace(*at);
    }
    // The FixedClock lives in the optional until runCli returns, so this reference outlives every
    // command call. The cast gives both branches of the conditional the same type.
    const Clock &effectiveClock = fixedClock ? static_cast<const Clock &>(*fixedClock) : clock;
    // With no words at all, the usage goes to stderr with exit code 2. An explicit help request
    // prints it on stdout and exits 0.
    if (rest.isEmpty() || rest.first() == QLatin1String("--help") || rest.first() == QLatin1String("help")) {
        if (rest.isEmpty())
            return usageError(io, kUsage);
        io.out << "usage: kovani-cli " << kUsage << Qt::endl;
        return ExitOk;
    }

    const QString command = rest.takeFirst();
    // money is dispatched before a CliContext exists and gets only the streams. It never opens a
    // data folder or reads the clock.
    if (command == QLatin1String("money"))
        return runMoneyCommand(rest, io);

    // One context serves the whole command, and it opens the ledger only if the command asks for
    // it.
    CliContext ctx(io, dataFolder, &effectiveClock);
    if (command == QLatin1String("sms"))
        return runSmsCommand(rest, ctx);
    if (isReportCommand(command))
        return runReportCommand(command, rest, ctx);
    if (isInsightCommand(command))
        return runInsightCommand(command, rest, ctx);
    if (command == QLatin1String("wallet"))
        return runWalletCommand(rest, ctx);
    if (command == QLatin1String("tx"))
        return runTxCommand(rest, ctx);
    if (command == QLatin1String("budget"))
        return runBudgetCommand(rest, ctx);
    if (command == QLatin1String("import"))
        return runImportCommand(rest, ctx);
    if (command == QLatin1String("export"))
        return runExportCommand(rest, ctx);
    if (command == QLatin1String("account"))
        return runAccountCommand(rest, ctx);
    if (command == QLatin1String("sync"))
        return runSyncCommand(rest, ctx);
    if (command == QLatin1String("backup"))
        return runBackupCommand(rest, ctx);
    if (command == QLatin1String("restore"))
        return runRestoreCommand(rest, ctx);
    // Reached only after every known command word has been compared.
    return usageError(io, kUsage, QStringLiteral("unknown command %1").arg(command));
}
