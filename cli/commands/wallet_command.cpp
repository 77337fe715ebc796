// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/wallet_command.h"

#include "cli_args.h"
#include "cli_context.h"
#include "money/currencies.h"
#include "record_text.h"
#include "records/record_json.h"
#include "records/record_limits.h"

namespace {

const QString kUsage = QStringLiteral("wallet add NAME CODE [--color 0-%1] [--json] | wallet list [--json] | wallet use ID")
                           .arg(RecordLimits::walletColours - 1);

int add(const CliArgs &a, CliContext &ctx)
{
    CliIo &io = ctx.io();
    if (a.positional().size() != 3)
        return usageError(io, kUsage);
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
        if (!ok || v < 0 || v >= RecordLimits::walletColours)
            return usageError(io, kUsage,
                              QStringLiteral("--color takes a number from 0 to %1").arg(RecordLimits::walletColours - 1));
        color = v;
    }
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;
    const Wallet w = store->addWallet(code, name, color);
    if (!ctx.save())
        return ExitFailure;
    io.out << (a.flag(QStringLiteral("--json")) ? RecordJson::toText(w) : RecordText::wallet(w, true))
           << Qt::endl;
    return ExitOk;
}

int list(const CliArgs &a, CliContext &ctx)
{
    CliIo &io = ctx.io();
    if (a.positional().size() != 1)
        return usageError(io, kUsage);
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;
    const QList<Wallet> wallets = store->wallets();
    if (a.flag(QStringLiteral("--json"))) {
        io.out << RecordJson::listToText(wallets) << Qt::endl;
        return ExitOk;
    }
    if (wallets.isEmpty())
        io.out << "No wallets yet. Add one with: kovani-cli wallet add NAME CODE" << Qt::endl;
    const QString active = store->activeWalletId();
    for (const Wallet &w : wallets)
        io.out << RecordText::wallet(w, w.id == active) << Qt::endl;
    return ExitOk;
}

int use(const CliArgs &a, CliContext &ctx)
{
    CliIo &io = ctx.io();
    if (a.positional().size() != 2)
        return usageError(io, kUsage);
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;
    const QString id = a.positional().at(1);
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
    return runSubcommand(args, ctx, {.flags = {QStringLiteral("--json")}, .options = {QStringLiteral("--color")}},
                         kUsage, {{"add", add}, {"list", list}, {"use", use}});
}
