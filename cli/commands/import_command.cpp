// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/import_command.h"

#include "cli_args.h"
#include "cli_context.h"
#include "finance/finance_store.h"
#include "json/json_writer.h"
#include "statement_import/csv_mapping_memory.h"
#include "statement_import/statement_import_model.h"

namespace {

using namespace Qt::StringLiterals;

// Shared by every usage error of the command.
const QString kUsage = QStringLiteral(
    "import FILE [--format csv|ofx|qif] [--wallet ID] [--dry-run] [--json] [--map date=N,amount=N,...] "
    "[--date-order dmy|mdy]");

// Writes one JSON object per statement row. Missing values become null instead of empty strings:
// no date, an amount that is not positive, an empty currency, no reference, or an empty reason.
// Merchant and note are always written as strings.
void writeRow(JsonWriter &w, const StatementEntry &r)
{
    // Zero and negative amounts both count as unknown here.
    const bool amountKnown = r.amountMinor > 0;
    w.beginObject();
    w.key("date"_L1);
    r.date ? w.value(r.date->toString(Qt::ISODate)) : w.null();
    w.key("type"_L1);
    w.value(TransactionTypes::jsonText(r.type));
    w.key("amountMinor"_L1);
    amountKnown ? w.value(r.amountMinor) : w.null();
    w.key("currency"_L1);
    r.currency.isEmpty() ? w.null() : w.value(r.currency);
    w.key("merchant"_L1);
    w.value(r.merchant);
    w.key("note"_L1);
    w.value(r.note);
    w.key("reference"_L1);
    r.reference ? w.value(*r.reference) : w.null();
    w.key("status"_L1);
    w.value(StatementStatuses::jsonText(r.status));
    w.key("reason"_L1);
    r.reason.isEmpty() ? w.null() : w.value(r.reason);
    w.endObject();
}

// Builds one text line for a row: a 1-based number (row 0 prints as "1."), then date, amount,
// merchant, category and status, separated by middle dots. The reason is appended after a colon
// when present.
QString rowLine(const StatementImportModel &m, int row)
{
    const StatementEntry &r = m.rows().at(row);
    QString status = StatementStatuses::jsonText(r.status);
    if (!r.reason.isEmpty())
        status += QStringLiteral(": ") + r.reason;
    return QStringLiteral("%1. %2 \u00B7 %3 \u00B7 %4 \u00B7 %5 \u00B7 %6")
        .arg(row + 1)
        .arg(r.date ? r.date->toString(Qt::ISODate) : QStringLiteral("(no date)"), m.amountText(row),
             r.merchant.isEmpty() ? QStringLiteral("(no merchant)") : r.merchant, r.categoryId, status);
}

// Applies --map and --date-order to a CSV file; the usage exit code when they do not fit it.
int applyCsvChoices(const CliArgs &a, StatementImportModel &model, CliContext &ctx)
{
    const auto mapText = a.option(QStringLiteral("--map"));
    // For OFX and QIF files --map is an error. Without it there is nothing to apply.
    if (model.file().format() != StatementFormat::csv)
        return mapText ? usageError(ctx.io(), kUsage, QStringLiteral("--map is for CSV files")) : ExitOk;
    if (mapText) {
        QString error;
        // The mapping text is checked against the table's column count. detectFormats then reads
        // the value formats from the table.
        auto mapping = CsvMapping::fromText(*mapText, model.file().table().columnCount(), &error);
        if (!mapping)
            return usageError(ctx.io(), kUsage, error);
        mapping->detectFormats(model.file().table());
        if (const auto order = a.option(QStringLiteral("--date-order")))
            mapping->dateOrder = *StatementDate::orderFromName(*order);
        model.setMapping(*mapping);
    }
    // The problem check runs whether or not --map was given, because the mapping the model already
    // holds may still leave needed columns unnamed. It is a failure, not a usage error.
    const QString problem = model.file().mappingProblem();
    if (!problem.isEmpty()) {
        ctx.io().err << "error: " << problem << " Name the columns with --map, for example --map date=1,amount=3,payee=2"
                     << Qt::endl;
        return ExitFailure;
    }
    return ExitOk;
}

int import(const CliArgs &a, CliContext &ctx)
{
    CliIo &io = ctx.io();
    if (a.positional().size() != 1)
        return usageError(io, kUsage);
    // --format and --date-order are validated before the ledger is opened and go to the reader as
    // options.
    StatementReadOptions options;
    if (const auto format = a.option(QStringLiteral("--format"))) {
        options.format = StatementFormats::fromName(*format);
        if (!options.format)
            return usageError(io, kUsage, QStringLiteral("--format takes csv, ofx or qif"));
    }
    if (const auto order = a.option(QStringLiteral("--date-order"))) {
        options.dateOrder = StatementDate::orderFromName(*order);
        if (!options.dateOrder)
            return usageError(io, kUsage, QStringLiteral("--date-order takes dmy or mdy"));
    }
    FinanceStore *store = ctx.ledger();
    if (!store)
        return ExitFailure;
    // Remembered CSV mappings live in the store's preferences.
    CsvMappingMemory mappings(store->preferences());
    StatementImportModel model(store, &mappings);
    // An unknown --wallet id is a usage error.
    if (const auto walletId = a.option(QStringLiteral("--wallet")); walletId && !model.setWallet(*walletId))
        return usageError(io, kUsage, QStringLiteral("there is no wallet %1").arg(*walletId));

    // Any read failure reported by the model is exit 1.
    if (!model.open(a.positional().first(), options)) {
        io.err << "error: " << model.error() << Qt::endl;
        return ExitFailure;
    }
    // Returns ExitOk or the exit code to stop with.
    if (const int code = applyCsvChoices(a, model, ctx); code != ExitOk)
        return code;
    // Refuses only when the file gives no currencies, no wallet is chosen, and there are rows. An
    // empty file passes.
    if (!model.file().namesCurrencies() && !model.wallet() && !model.rows().isEmpty()) {
        io.err << "error: there is no wallet to import into yet. Add one with: kovani-cli wallet add NAME CODE" << Qt::endl;
        return ExitFailure;
    }

    // A dry run neither adds nor saves, so added stays 0.
    const bool dryRun = a.flag(QStringLiteral("--dry-run"));
    qsizetype added = 0;
    if (!dryRun) {
        // add() returns the transactions it created. Only their count is kept.
        added = model.add().size();
        if (!ctx.save())
            return ExitFailure;
    }
    // The JSON lists every row, selected or not, along with the count actually added.
    if (a.flag(QStringLiteral("--json"))) {
        JsonWriter w;
        w.beginObject();
        w.key("format"_L1);
        w.value(StatementFormats::name(model.file().format()));
        w.key("rows"_L1);
        w.beginArray();
        for (const StatementEntry &r : model.rows())
            writeRow(w, r);
        w.endArray();
        w.key("added"_L1);
        w.value(qint64(added));
        w.endObject();
        io.out << w.text() << Qt::endl;
        return ExitOk;
    }
    for (int row = 0; row < model.rows().size(); ++row)
        io.out << rowLine(model, row) << '\n';
    // A dry run reports selectedCount, the rows an add would take. A real run reports the number
    // added. Both are out of all rows.
    const QString outcome = dryRun ? QStringLiteral("%1 of %2 rows would be added; nothing was written.")
                                   : QStringLiteral("%1 of %2 rows added.");
    io.out << outcome.arg(dryRun ? model.selectedCount() : added).arg(model.rows().size()) << Qt::endl;
    return ExitOk;
}

} // namespace

// Only the four options and two flags listed are accepted. Anything else is a usage error before
// the file is touched.
int runImportCommand(const QStringList &args, CliContext &ctx)
{
    const CliArgs a = CliArgs::parse(args, {.flags = {QStringLiteral("--dry-run"), QStringLiteral("--json")},
                                            .options = {QStringLiteral("--format"), QStringLiteral("--wallet"),
                                                        QStringLiteral("--map"), QStringLiteral("--date-order")}});
    if (!a.error().isEmpty())
        return usageError(ctx.io(), kUsage, a.error());
    // The command has no subcommands: its first word is the file.
    return import(a, ctx);
}
