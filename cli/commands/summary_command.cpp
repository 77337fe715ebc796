// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/summary_command.h"

#include "cli_args.h"
#include "cli_context.h"
#include "money/money.h"
#include "record_text.h"

namespace {
// The most transactions listed; fewer appear when the active wallet has fewer.
constexpr int kLatest = 5;
}

// Takes no arguments at all. It prints the data folder, the wallet count, the active wallet, its
// latest transactions and the monthly budget when one is set.
int runSummaryCommand(const QStringList &args, CliContext &ctx)
{
    CliIo &io = ctx.io();
    const CliArgs a = CliArgs::parse(args, {});
    if (!a.error().isEmpty() || !a.positional().isEmpty())
        return usageError(io, QStringLiteral("summary"), a.error());
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;

    io.out << "Kovani ledger in " << ctx.dataFolder() << Qt::endl;
    const auto active = store->activeWallet();
    // A ledger without an active wallet is not an error: the hint is printed and the exit code is
    // ExitOk.
    if (!active) {
        io.out << "No wallets yet. Add one with: kovani-cli wallet add NAME CODE" << Qt::endl;
        return ExitOk;
    }
    io.out << "Wallets: " << store->wallets().size() << ", active: " << active->name << " (" << active->currency
           << ")" << Qt::endl;
    const TransactionView list = store->transactions();
    io.out << "Transactions in " << active->name << ": " << list.size() << Qt::endl;
    // The first kLatest entries in the order store->transactions() returns them.
    for (qsizetype i = 0; i < std::min<qsizetype>(kLatest, list.size()); ++i)
        io.out << "  " << RecordText::transaction(list.at(i)) << Qt::endl;
    // The budget line is printed only when totalBudget() holds a value.
    if (const auto total = store->totalBudget())
        io.out << "Monthly budget: " << Money::format(total->monthlyLimitMinor, total->currency) << Qt::endl;
    return ExitOk;
}
