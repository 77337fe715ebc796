// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "statements/exact_amount.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// One transaction as a statement file gives it, before the ledger is asked anything.
// Texts are trimmed with inner runs of blanks made single.
struct StatementRow
{
    std::optional<QDate> date{};
    // Signed: a negative amount is money out.
    std::optional<ExactAmount> amount{};
    QString payee{};
    QString memo{};
    // The bank's own id of the transaction (OFX FITID); empty when the file gives none.
    QString reference{};
    // The currency code the file names for this row; empty when it names none.
    QString currency{};
    // The category another program gave it (QIF), as written.
    QString category{};
    // Why the row cannot become a transaction as read ("Date not understood: 31/02/2024");
    // empty when date and amount were read.
    QString problem{};
};

// Members are Qt-relocatable values, so long lists of rows move by memcpy when they grow.
Q_DECLARE_TYPEINFO(StatementRow, Q_RELOCATABLE_TYPE);

// The rows of one file, or why the file cannot be read at all.
struct StatementRows
{
    QList<StatementRow> rows{};
    QString error{};
};

namespace StatementRowText {

// A value as the review shows it: trimmed, inner runs of blanks made single.
[[nodiscard]] QString clean(QStringView text);
// Reads the date (or notes why not) with `parse`.
void setDate(StatementRow &row, QStringView text, const std::optional<QDate> &parsed);
// Reads the amount text (or notes why not).
void setAmount(StatementRow &row, QStringView text, AmountStyle style);
// Notes why the row cannot be taken, unless an earlier reason stands.
void addProblem(StatementRow &row, const QString &problem);

} // namespace StatementRowText
