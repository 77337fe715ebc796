// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/sms_command.h"

#include "cli_args.h"
#include "cli_context.h"
#include "finance/finance_store.h"
#include "json/json_writer.h"
#include "sms/sms_parser.h"
#include "sms_import/sms_import_model.h"
#include "text_files.h"

namespace {

using namespace Qt::StringLiterals;

// Passed to usageError for too many words and for an unreadable input.
const QString kUsage = QStringLiteral("sms parse [FILE|-] | sms import [FILE|-] [--dry-run]");
// Used only by import. parse prints an empty JSON array in that situation instead.
const QString kNothingFound = QStringLiteral("No amount found. OTP messages and texts without an amount are skipped.");

// The text of FILE, or of standard input when it is "-" or left out.
std::optional<QString> messageText(const CliArgs &a, CliContext &ctx, int *exitCode)
{
    if (a.positional().size() > 2) {
        *exitCode = usageError(ctx.io(), kUsage);
        return std::nullopt;
    }
    QString error;
    // Without a FILE word the default "-" is used, which reads standard input.
    auto text = TextFiles::read(a.positional().value(1, QStringLiteral("-")), ctx.io(), &error);
    if (!text)
        *exitCode = usageError(ctx.io(), kUsage, error);
    return text;
}

// Writes one parsed message as a JSON object. Currency, type and date are emitted as null when the
// parser found none.
void writeParsed(JsonWriter &w, const ParsedSms &p)
{
    w.beginObject();
    w.key("raw"_L1);
    w.value(p.raw);
    w.key("amountMinor"_L1);
    w.value(p.amountMinor);
    w.key("currency"_L1);
    p.currency ? w.value(*p.currency) : w.null();
    w.key("type"_L1);
    p.type ? w.value(TransactionTypes::jsonText(*p.type)) : w.null();
    w.key("merchant"_L1);
    w.value(p.merchant);
    w.key("categoryId"_L1);
    w.value(p.categoryId);
    w.key("date"_L1);
    p.date ? w.value(p.date->toString(Qt::ISODate)) : w.null();
    w.endObject();
}

// Prints every message the parser found as a JSON array, without touching the ledger, and succeeds
// even when the array is empty.
int parse(const CliArgs &a, CliContext &ctx)
{
    int exitCode = ExitOk;
    const auto text = messageText(a, ctx, &exitCode);
    if (!text)
        return exitCode;
    JsonWriter w;
    w.beginArray();
    for (const ParsedSms &p : SmsParser::parseAll(*text))
        writeParsed(w, p);
    w.endArray();
    ctx.io().out << w.text() << Qt::endl;
    return ExitOk;
}

// Shows a wallet by name, falling back to the raw id when no wallet has that id.
QString walletName(const FinanceStore &store, const QString &id)
{
    for (const Wallet &w : store.wallets()) {
        if (w.id == id)
            return w.name;
    }
    return id;
}

// Why a row stays out of the batch.
QString leftOutReason(const SmsImportModel &m, int row)
{
    if (!m.isSupported(row))
        return QStringLiteral("%1 is not supported yet").arg(m.currencyOf(row));
    const ImportEntry &r = m.rows().at(row);
    if (r.duplicateReason == DuplicateReason::reference)
        return QStringLiteral("already added (same bank reference)");
    if (r.duplicateOf) {
        const QString merchant = r.duplicateOf->merchant;
        // The date is that of the matching stored transaction in local time; its merchant is added
        // in brackets only when it is not empty.
        return QStringLiteral("looks like one you already added on %1")
                   .arg(r.duplicateOf->occurredAt.toLocal().date().toString(Qt::ISODate))
            + (merchant.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(merchant));
    }
    return QStringLiteral("not ticked");
}

// Builds one numbered report line: rows are shown from 1, and the fields are separated by middle
// dots. whenOf decides the row's time relative to `now`.
QString rowLine(const SmsImportModel &m, int row, Instant now, const QString &outcome)
{
    const ImportEntry &r = m.rows().at(row);
    return QStringLiteral("%1. %2 %3 \u00B7 %4 \u00B7 %5 \u00B7 %6 \u00B7 %7")
        .arg(row + 1)
        .arg(TransactionTypes::jsonText(r.type), m.amountText(row),
             r.merchant.isEmpty() ? QStringLiteral("(no merchant)") : r.merchant, r.categoryId,
             SmsImportModel::whenOf(r, now).toLocal().toString(QStringLiteral("yyyy-MM-dd HH:mm")), outcome);
}

// Reads the messages into a SmsImportModel over the ledger, adds every row it would keep unless
// --dry-run is set, saves, and prints one line per row plus a total.
int import(const CliArgs &a, CliContext &ctx)
{
    int exitCode = ExitOk;
    const auto text = messageText(a, ctx, &exitCode);
    if (!text)
        return exitCode;
    CliIo &io = ctx.io();
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;

    // The review as the sheet starts it: every row that is not a duplicate is ticked.
    SmsImportModel model(store);
    model.read(*text);
    // No amount in any message is a failure, unlike parse, which just prints an empty array.
    if (model.nothingFound()) {
        io.err << "error: " << kNothingFound << Qt::endl;
        return ExitFailure;
    }
    const Instant now = ctx.clock().now();
    const bool dryRun = a.flag(QStringLiteral("--dry-run"));
    QStringList planned;
    // The target wallet of each row, or "a new CODE wallet" when the model has none for it. This
    // is read only by the dry-run branch below.
    for (int row = 0; row < model.rows().size(); ++row) {
        const auto wallet = model.targetWallet(row);
        planned.append(wallet ? wallet->name : QStringLiteral("a new %1 wallet").arg(model.currencyOf(row)));
    }

    QList<Transaction> added;
    if (!dryRun) {
        added = model.add();
        // If saving fails, the run exits with ExitFailure before any row lines are printed.
        if (!ctx.save())
            return ExitFailure;
    }
    // `next` walks through `added` and moves only on rows that are added. This relies on
    // model.add() returning exactly one transaction per such row, in row order.
    qsizetype next = 0;
    int count = 0;
    for (int row = 0; row < model.rows().size(); ++row) {
        QString outcome;
        if (!model.willBeAdded(row))
            outcome = QStringLiteral("left out: ") + leftOutReason(model, row);
        else if (dryRun)
            outcome = QStringLiteral("would be added to ") + planned.at(row);
        else
            outcome = QStringLiteral("added to ") + walletName(*store, added.at(next++).walletId);
        // Counts the same rows in both modes, so the dry-run total matches what a real run would
        // add.
        count += model.willBeAdded(row) ? 1 : 0;
        io.out << rowLine(model, row, now, outcome) << '\n';
    }
    if (dryRun)
        io.out << "Dry run: " << count << " of " << model.rows().size()
               << " transactions would be added; nothing was written." << Qt::endl;
    else
        io.out << "Added " << count << " of " << model.rows().size() << " transactions." << Qt::endl;
    return ExitOk;
}

} // namespace

// --dry-run is accepted for both subcommands but only import reads it.
int runSmsCommand(const QStringList &args, CliContext &ctx)
{
    return runSubcommand(args, ctx, {.flags = {QStringLiteral("--dry-run")}, .options = {}}, kUsage,
                         {{"parse", parse}, {"import", import}});
}
