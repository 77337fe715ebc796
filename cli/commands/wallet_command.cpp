// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/wallet_command.h"

#include "cli_args.h"
#include "cli_context.h"
#include "money/currencies.h"
#include "record_text.h"
#include "records/record_json.h"
#include "records/record_limits.h"

namespace {

// The colour range is printed from RecordLimits::walletColours, so the help text follows the
// limit; with 8 colours it would read 0-7.
const QString kUsage = QStringLiteral("wallet add NAME CODE [--color 0-%1] [--json] | wallet list [--json] | wallet use ID")
                           .arg(RecordLimits::walletColours - 1);

int add(const CliArgs &a, CliContext &ctx)
{
    CliIo &io = ctx.io();
    // The name is trimmed before the empty check, so a name of only spaces is refused.
    const QString name = a.positional().at(1).trimmed();
    const QString code = a.positional().at(2);
    if (name.isEmpty())
        return usageError(io, kUsage, QStringLiteral("the wallet needs a name"));
    if (!Currencies::isSupported(code)) {
        io.err << "Unsupported currency" << Qt::endl;
        return ExitUsage;
    }
    std::optional<int> color;
    if (const auto c = a.option(QStringLiteral("--color"))) {
        bool ok = false;
        const int v = c->toInt(&ok);
        // A value that is not a whole number fails toInt and is refused just like one outside 0 to
        // walletColours - 1.
        if (!ok || v < 0 || v >= RecordLimits::walletColours)
            return usageError(io, kUsage,
                              QStringLiteral("--color takes a number from 0 to %1").arg(RecordLimits::walletColours - 1));
        color = v;
    }
    FinanceStore *store = ctx.ledger();
    // A missing ledger ends the command without touching any wallet.
    if (!store)
        return ExitFailure;
    const Wallet w = store->addWallet(code, name, color);
    // Both the JSON text and the readable line are built here, and saveAndShow decides which is
    // shown; the line is drawn with the active marker.
    return saveAndShow(a, ctx, RecordJson::toText(w), RecordText::wallet(w, true));
}

int list(const CliArgs &a, CliContext &ctx)
{
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;
    const QString active = store->activeWalletId();
    return showList(a, ctx.io(), store->wallets(),
                    [&](const Wallet &w) { return RecordText::wallet(w, w.id == active); }, kNoWalletsYet);
}

int use(const CliArgs &a, CliContext &ctx)
{
    CliIo &io = ctx.io();
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;
    const QString id = a.positional().at(1);
    // Success is judged by reading the active id back: if it is not `id` afterwards, no wallet has
    // that id and nothing is saved.
    store->setActiveWallet(id);
    if (store->activeWalletId() != id) {
        io.err << "error: no wallet with id " << id << Qt::endl;
        return ExitFailure;
    }
    return ctx.save() ? ExitOk : ExitFailure;
}

} // namespace

int runWalletCommand(const QStringList &args, CliContext &ctx)
{
    // Each table entry gives a subcommand, its handler and a positional count that includes the
    // subcommand word itself, so add's 3 is add NAME CODE, read by the handler at positions 1 and
    // 2.
    return runSubcommand(args, ctx, {.flags = {QStringLiteral("--json")}, .options = {QStringLiteral("--color")}},
                         kUsage, {{"add", add, 3}, {"list", list, 1}, {"use", use, 2}});
}
