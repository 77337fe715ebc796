// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/statement_row.h"

namespace StatementRowText {

QString clean(QStringView text)
{
    return text.toString().simplified();
}

void setDate(StatementRow &row, QStringView text, const std::optional<QDate> &parsed)
{
    // The date, or its absence, is stored either way, so a row that failed keeps no earlier date.
    row.date = parsed;
    if (parsed)
        return;
    const QString shown = clean(text);
    // Text that is empty after cleaning counts as missing rather than not understood.
    addProblem(row, shown.isEmpty() ? QStringLiteral("Date missing") : QStringLiteral("Date not understood: ") + shown);
}

void setAmount(StatementRow &row, QStringView text, AmountStyle style)
{
    // The result of ExactAmount::parse is stored as it comes, and its absence is what marks the
    // failure.
    row.amount = ExactAmount::parse(text, style);
    if (row.amount)
        return;
    const QString shown = clean(text);
    addProblem(row, shown.isEmpty() ? QStringLiteral("Amount missing") : QStringLiteral("Amount not understood: ") + shown);
}

void addProblem(StatementRow &row, const QString &problem)
{
    // The first problem stays; a later date or amount failure does not replace it.
    if (row.problem.isEmpty())
        row.problem = problem;
}

} // namespace StatementRowText
