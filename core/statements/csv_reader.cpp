// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/csv_reader.h"

namespace {

QString cellOf(const CsvTable &table, qsizetype row, const std::optional<int> &column)
{
    // An unmapped column reads as an empty string, so payee, note and currency end up empty rather
    // than missing.
    return column ? table.cell(row, *column).trimmed() : QString();
}

// The amount of a debit and credit pair: money out is negative.
void setPairAmount(StatementRow &row, const QString &debitText, const QString &creditText, AmountStyle style)
{
    using namespace StatementRowText;
    std::optional<ExactAmount> debit;
    std::optional<ExactAmount> credit;
    // An empty side is fine. A non-empty side that does not parse records a problem and leaves the
    // amount unset.
    if (!debitText.isEmpty() && !(debit = ExactAmount::parse(debitText, style)))
        return addProblem(row, QStringLiteral("Amount not understood: ") + clean(debitText));
    if (!creditText.isEmpty() && !(credit = ExactAmount::parse(creditText, style)))
        return addProblem(row, QStringLiteral("Amount not understood: ") + clean(creditText));
    // A zero counts as no amount: debit "0.00" with credit "25.00" gives +25.
    const bool out = debit && !debit->isZero();
    const bool in = credit && !credit->isZero();
    if (out && in)
        return addProblem(row, QStringLiteral("Both debit and credit hold an amount"));
    if (out)
        row.amount = debit->magnitude().negated();
    else if (in || debit || credit)
        row.amount = credit ? credit->magnitude() : debit->magnitude();
    else
        addProblem(row, QStringLiteral("Amount missing"));
}

} // namespace

namespace CsvReader {

QList<StatementRow> read(const CsvTable &table, const CsvMapping &m)
{
    using namespace StatementRowText;
    QList<StatementRow> rows;
    if (!m.isUsable())
        return rows;
    const AmountStyle style{m.decimalMark, true};
    // The header is decided by the same rule the mapping uses, so a data first row is not skipped.
    const qsizetype first = CsvMapping::hasHeader(table, m.date) ? 1 : 0;
    rows.reserve(table.rows.size() - first);
    for (qsizetype r = first; r < table.rows.size(); ++r) {
        StatementRow row;
        const QString date = cellOf(table, r, m.date);
        setDate(row, date, StatementDate::parse(date, m.dateOrder));
        if (m.amount)
            setAmount(row, cellOf(table, r, m.amount), style);
        else
            setPairAmount(row, cellOf(table, r, m.debit), cellOf(table, r, m.credit), style);
        row.payee = clean(cellOf(table, r, m.payee));
        row.memo = clean(cellOf(table, r, m.note));
        row.currency = cellOf(table, r, m.currency).toUpper();
        rows.append(std::move(row));
    }
    return rows;
}

QStringList columnNames(const CsvTable &table, const CsvMapping &mapping)
{
    const bool header = CsvMapping::hasHeader(table, mapping.date);
    QStringList names;
    for (int c = 0; c < table.columnCount(); ++c) {
        // A blank header cell, or no header, falls back to "Column N", counted from 1.
        const QString name = header ? StatementRowText::clean(table.cell(0, c)) : QString();
        names.append(name.isEmpty() ? QStringLiteral("Column %1").arg(c + 1) : name);
    }
    return names;
}

} // namespace CsvReader
