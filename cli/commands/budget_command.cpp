// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/budget_command.h"

#include "categories/categories.h"
#include "cli_args.h"
#include "cli_context.h"
#include "money/money.h"
#include "record_text.h"
#include "records/record_json.h"

namespace {

// Printed by usageError for every argument problem of both subcommands.
const QString kUsage = QStringLiteral(
    "budget set CATEGORY|total AMOUNT [--month YYYY-MM] [--json] | budget list [--month YYYY-MM] [--json]");

// The first day of the month the command is about: --month, or this month.
std::optional<QDate> monthOf(const CliArgs &a, const CliContext &ctx, bool *given)
{
    const auto text = a.option(QStringLiteral("--month"));
    *given = text.has_value();
    // Without --month this returns today's local date from the context clock, not the first of the
    // month. *given stays false, so set() leaves the budget's month empty.
    if (!text)
        return ctx.clock().now().toLocal().date();
    // "YYYY-MM" plus "-01" is parsed as a full date.
    const QDate first = QDate::fromString(*text + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    // The length check demands exactly seven characters, the length of YYYY-MM, on top of a valid
    // date.
    if (!first.isValid() || text->size() != 7)
        return std::nullopt;
    return first;
}

// Budgets cover spending: the overall "total" or a spending category, but not investments.
bool isBudgetCategory(const QString &id)
{
    if (id == Budget::kTotal)
        return true;
    // The id comparison rejects any id that byId did not match exactly. Income and investment
    // categories are excluded as well.
    const Category &c = Categories::byId(id);
    return c.id == id && !c.isIncome && !c.isInvestment;
}

// positional() includes the word "set", so CATEGORY and AMOUNT are at 1 and 2. The category and
// month are checked before the ledger is opened. The amount is parsed in the store's base
// currency.
int set(const CliArgs &a, CliContext &ctx)
{
    CliIo &io = ctx.io();
    const QString category = a.positional().at(1);
    const QString amountText = a.positional().at(2);
    if (!isBudgetCategory(category))
        return usageError(io, kUsage, QStringLiteral("%1 is not \"total\" or a spending category").arg(category));
    bool monthGiven = false;
    const auto month = monthOf(a, ctx, &monthGiven);
    if (!month)
        return usageError(io, kUsage, QStringLiteral("--month takes YYYY-MM"));

    FinanceStore *store = ctx.ledgerWithWallet();
    if (!store)
        return ExitFailure;
    const QString currency = store->baseCurrency();
    // "0" removes the budget; anything else must be a positive amount.
    const bool removal = amountText.trimmed() == QLatin1String("0");
    // Only a trimmed "0" means removal. Any other text, "0.00" included, goes through
    // Money::parseMinor, and parseMinor returning nothing is a usage error.
    const auto limit = removal ? std::optional<qint64>(0) : Money::parseMinor(amountText, currency);
    if (!limit)
        return usageError(io, kUsage, QStringLiteral("%1 is not an amount in %2").arg(amountText, currency));
    // The store can veto the limit for this category and month before anything changes.
    if (const auto problem = store->budgetProblem(category, *limit, *month)) {
        io.err << "error: " << *problem << Qt::endl;
        return ExitFailure;
    }
    Budget b;
    b.walletId = store->activeWalletId();
    b.categoryId = category;
    b.monthlyLimitMinor = *limit;
    b.currency = currency;
    // The month key is stored only when --month was given.
    if (monthGiven)
        b.month = Budget::monthKey(*month);
    store->setBudget(b);
    // A removal prints JSON null with --json, and the message otherwise.
    if (removal)
        return saveAndShow(a, ctx, QStringLiteral("null"), QStringLiteral("Budget removed."));
    // The saved budget is read back from the store for the same month, as the total or as the
    // category's budget, and shown.
    const auto stored = category == Budget::kTotal ? store->totalBudgetIn(*month) : store->budgetForIn(category, *month);
    return saveAndShow(a, ctx, RecordJson::toText(*stored), RecordText::budget(*stored));
}

// Lists the total budget first, when there is one, then the per-category budgets of the month.
int list(const CliArgs &a, CliContext &ctx)
{
    CliIo &io = ctx.io();
    bool monthGiven = false;
    const auto month = monthOf(a, ctx, &monthGiven);
    if (!month)
        return usageError(io, kUsage, QStringLiteral("--month takes YYYY-MM"));
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;
    QList<Budget> list;
    if (const auto total = store->totalBudgetIn(*month))
        list.append(*total);
    list.append(store->budgetsIn(*month));
    return showList(a, io, list, &RecordText::budget,
                    QStringLiteral("No budgets for %1.").arg(Budget::monthKey(*month)));
}

} // namespace

// --json and --month are shared by both subcommands. The numbers match the positional words each
// reads, counting its own name: set reads three, list one.
int runBudgetCommand(const QStringList &args, CliContext &ctx)
{
    return runSubcommand(args, ctx, {.flags = {QStringLiteral("--json")}, .options = {QStringLiteral("--month")}},
                         kUsage, {{"set", set, 3}, {"list", list, 1}});
}
