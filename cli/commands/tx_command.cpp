// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/tx_command.h"

#include "categories/categories.h"
#include "cli_args.h"
#include "cli_context.h"
#include "money/money.h"
#include "record_text.h"
#include "records/ledger_document.h"
#include "records/record_error.h"
#include "records/record_json.h"
#include "records/record_limits.h"
#include "records/uuid.h"
#include "text_files.h"

namespace {

// Passed to usageError for every argument problem of the tx subcommands.
const QString kUsage = QStringLiteral(
    "tx add AMOUNT MERCHANT [--type expense|income|refund] [--category ID] [--note TEXT] "
    "[--at YYYY-MM-DDTHH:MM] [--json] | tx list [--wallet ID] [--json] | tx delete ID | "
    "tx import FILE|- [--json]");

// positional[0] is "add", [1] the amount and [2] the merchant. The checks that need no ledger run
// first; the amount is parsed once the store supplies its base currency.
int add(const CliArgs &a, CliContext &ctx)
{
    CliIo &io = ctx.io();
    const QString amountText = a.positional().at(1);
    const QString merchant = a.positional().at(2).trimmed();
    // The merchant is trimmed before its length check, so a merchant of only blanks counts as
    // empty and is refused.
    if (merchant.isEmpty() || merchant.size() > RecordLimits::merchantMax)
        return usageError(io, kUsage,
                          QStringLiteral("the merchant needs 1 to %1 characters").arg(RecordLimits::merchantMax));

    const auto type = TransactionTypes::fromJsonText(a.option(QStringLiteral("--type")).value_or(QStringLiteral("expense")));
    if (!type)
        return usageError(io, kUsage, QStringLiteral("--type is expense, income or refund"));
    // Without --category the default for the chosen type is used. An id is valid only if
    // Categories::byId returns an entry with that same id.
    const QString category = a.option(QStringLiteral("--category")).value_or(Categories::defaultFor(*type));
    if (Categories::byId(category).id != category)
        return usageError(io, kUsage, QStringLiteral("unknown category %1").arg(category));

    // Without --at the transaction takes the current time.
    Instant at = ctx.clock().now();
    if (const auto text = a.option(QStringLiteral("--at"))) {
        const auto parsed = Instant::parse(*text);
        if (!parsed)
            return usageError(io, kUsage, QStringLiteral("--at takes a local date and time, YYYY-MM-DDTHH:MM"));
        at = *parsed;
    }

    FinanceStore *store = ctx.ledgerWithWallet();
    if (!store)
        return ExitFailure;
    const QString currency = store->baseCurrency();
    // An expression is accepted as well as a plain amount, always in the wallet's base currency.
    const auto amount = Money::parseExpressionMinor(amountText, currency);
    if (!amount)
        return usageError(io, kUsage, QStringLiteral("%1 is not an amount above 0 in %2").arg(amountText, currency));

    Transaction t;
    t.id = newUuid();
    t.walletId = store->activeWalletId();
    t.type = *type;
    t.amountMinor = *amount;
    t.currency = currency;
    t.categoryId = category;
    t.merchant = merchant;
    t.occurredAt = at;
    t.note = a.option(QStringLiteral("--note")).value_or(QString());
    // createdAt reads the clock again, separately from the default for occurredAt above.
    t.createdAt = ctx.clock().now();
    store->addTransaction(t);
    // The record shown is read back as the last stored entry after addTransaction, not the local
    // `t`.
    const Transaction stored = store->storedTransactions().last();
    return saveAndShow(a, ctx, RecordJson::toText(stored), RecordText::transaction(stored));
}

// Lists the wallet named by --wallet, or else whatever store->transactions() returns.
int list(const CliArgs &a, CliContext &ctx)
{
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;
    const auto wallet = a.option(QStringLiteral("--wallet"));
    return showList(a, ctx.io(), wallet ? store->transactionsOf(*wallet) : store->transactions(),
                    &RecordText::transaction);
}

// Only an id whose entry is not already marked deleted counts as found. Anything else is reported
// and leaves the ledger unchanged.
int remove(const CliArgs &a, CliContext &ctx)
{
    CliIo &io = ctx.io();
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;
    const QString id = a.positional().at(1);
    const auto &stored = store->storedTransactions();
    const bool live = std::any_of(stored.cbegin(), stored.cend(),
                                  [&](const Transaction &t) { return t.id == id && !t.deleted; });
    if (!live) {
        io.err << "error: no transaction with id " << id << Qt::endl;
        return ExitFailure;
    }
    store->deleteTransaction(id);
    return ctx.save() ? ExitOk : ExitFailure;
}

// All or nothing: the whole array is parsed first, then every entry is checked, and the store is
// changed only when no entry fails.
int import(const CliArgs &a, CliContext &ctx)
{
    CliIo &io = ctx.io();
    QString error;
    const auto text = TextFiles::read(a.positional().at(1), io, &error);
    if (!text)
        return usageError(io, kUsage, error);
    QList<Transaction> list;
    try {
        list = readTransactionArray(*text);
    } catch (const RecordError &e) {
        io.err << "error: " << e.what() << "; nothing was imported" << Qt::endl;
        return ExitUsage;
    }
    FinanceStore *store = ctx.ledgerWithWallet();
    if (!store)
        return ExitFailure;
    const QString wallet = store->activeWalletId();
    const QString currency = store->baseCurrency();
    const QSet<QString> known = store->knownTransactionIds();
    for (qsizetype i = 0; i < list.size(); ++i) {
        QString problem;
        // Entries must use the active wallet's base currency and carry ids the ledger does not
        // already know; the first failing entry stops the import.
        if (list.at(i).currency != currency)
            problem = QStringLiteral("its currency %1 is not the wallet's %2").arg(list.at(i).currency, currency);
        else if (known.contains(list.at(i).id))
            problem = QStringLiteral("id %1 is already in the ledger").arg(list.at(i).id);
        if (!problem.isEmpty()) {
            io.err << "error: transactions[" << i << "]: " << problem << "; nothing was imported" << Qt::endl;
            return ExitUsage;
        }
        // Every imported entry is moved into the active wallet, whatever walletId the file gave
        // it.
        list[i].walletId = wallet;
    }
    store->addTransactions(list);
    if (!ctx.save())
        return ExitFailure;
    // The --json form prints only the count, as {"imported":N}.
    if (a.flag(QStringLiteral("--json")))
        io.out << "{\"imported\":" << list.size() << "}" << Qt::endl;
    else
        io.out << "Imported " << list.size() << " transactions." << Qt::endl;
    return ExitOk;
}

} // namespace

// All options are declared for every subcommand; each handler reads only its own. The number after
// each handler goes to runSubcommand along with the name.
int runTxCommand(const QStringList &args, CliContext &ctx)
{
    return runSubcommand(args, ctx,
                         {.flags = {QStringLiteral("--json")},
                          .options = {QStringLiteral("--type"), QStringLiteral("--category"),
                                      QStringLiteral("--note"), QStringLiteral("--at"), QStringLiteral("--wallet")}},
                         kUsage, {{"add", add, 3}, {"list", list, 1}, {"delete", remove, 2}, {"import", import, 2}});
}
