// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/backup_command.h"

#include "cli_args.h"
#include "cli_context.h"
#include "records/ledger_document.h"
#include "records/record_error.h"
#include "text_files.h"

namespace {
// Shown by usageError whenever the arguments do not fit: backup takes no flags or options and at
// most one positional word.
const QString kBackupUsage = QStringLiteral("backup [FILE|-]");
const QString kRestoreUsage = QStringLiteral("restore FILE|- [--replace]");
} // namespace

// Copies the stored wallets, transactions, budgets, goals and active wallet id into one
// LedgerDocument and writes its JSON text through TextFiles::write. With no FILE the target is
// "-", the same as giving "-".
int runBackupCommand(const QStringList &args, CliContext &ctx)
{
    const CliArgs a = CliArgs::parse(args, {});
    if (!a.error().isEmpty() || a.positional().size() > 1)
        return usageError(ctx.io(), kBackupUsage, a.error());
    FinanceStore *store = ctx.ledger();
    // When the ledger cannot be opened, the command fails without writing anything.
    if (!store)
        return ExitFailure;
    LedgerDocument doc;
    doc.wallets = store->storedWallets();
    doc.transactions = store->storedTransactions().toList();
    doc.budgets = store->storedBudgets();
    doc.goals = store->storedGoals();
    doc.activeWallet = store->storedActiveWalletId();
    QString error;
    if (!TextFiles::write(a.positional().value(0, QStringLiteral("-")), doc.toJsonText(), ctx.io(), &error)) {
        ctx.io().err << "error: " << error << Qt::endl;
        return ExitFailure;
    }
    return ExitOk;
}

// The document is read and fully parsed before the ledger is opened. A bad file therefore ends the
// command before the store is touched.
int runRestoreCommand(const QStringList &args, CliContext &ctx)
{
    CliIo &io = ctx.io();
    const CliArgs a = CliArgs::parse(args, {.flags = {QStringLiteral("--replace")}, .options = {}});
    if (!a.error().isEmpty() || a.positional().size() != 1)
        return usageError(io, kRestoreUsage, a.error());
    QString error;
    const auto text = TextFiles::read(a.positional().at(0), io, &error);
    if (!text)
        return usageError(io, kRestoreUsage, error);
    LedgerDocument doc;
    // A RecordError from parsing becomes the usage exit code with "nothing was restored", because
    // no part of the document has been applied yet.
    try {
        doc = LedgerDocument::fromJsonText(*text);
    } catch (const RecordError &e) {
        io.err << "error: " << e.what() << "; nothing was restored" << Qt::endl;
        return ExitUsage;
    }
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;
    // The ledger counts as empty only when all four collections are empty. The active wallet id is
    // not checked.
    const bool empty = store->storedWallets().isEmpty() && store->storedTransactions().isEmpty()
                       && store->storedBudgets().isEmpty() && store->storedGoals().isEmpty();
    // A non-empty ledger is replaced only with --replace. Without it the command stops here, and
    // the store is left as it was.
    if (!empty && !a.flag(QStringLiteral("--replace"))) {
        io.err << "error: the ledger in " << ctx.dataFolder()
               << " is not empty; add --replace to replace it with the backup" << Qt::endl;
        return ExitFailure;
    }
    // The whole ledger is swapped in one call and then saved. A failed save gives ExitFailure.
    store->replaceLedger(doc.wallets, doc.transactions, doc.budgets, doc.goals, doc.activeWallet);
    if (!ctx.save())
        return ExitFailure;
    // The counts come from the restored document, not from the store.
    io.out << "Restored " << doc.wallets.size() << " wallets, " << doc.transactions.size() << " transactions, "
           << doc.budgets.size() << " budgets and " << doc.goals.size() << " goals." << Qt::endl;
    return ExitOk;
}
