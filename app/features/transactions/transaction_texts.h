// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"

#include <QDate>
#include <QString>

class LedgerSummary;

// The words and figures of the transactions list, in US English.
namespace TransactionTexts {

// Money::format, except that a currency the catalogue does not know (a record from a newer
// program, say) shows its plain minor units and code instead of failing the whole list.
[[nodiscard]] QString money(qint64 minor, const QString &code, bool showSign = false);

// "1 transaction", "12 transactions".
[[nodiscard]] QString countText(qint64 count);
// "Today", "Yesterday", else "Monday, March 3, 2025".
[[nodiscard]] QString dayLabel(QDate day, QDate today);
// "Mar 3".
[[nodiscard]] QString shortDate(QDate day);

// "Food & dining · Mar 3 5:30 PM".
[[nodiscard]] QString rowDetail(const Transaction &t);
// The signed amount in the transaction's own currency: "−₹250.00", "+₹1,000.00".
[[nodiscard]] QString amountText(const Transaction &t);
// The finance colour role of the amount: "expense", "income" or "refund".
[[nodiscard]] QString amountTone(const Transaction &t);

// The filtered list's totals: "3 transactions · Spent ₹450.00 · Income ₹1,000.00 · Saved ₹200.00".
[[nodiscard]] QString totalsLine(const LedgerSummary &summary, qint64 count, const QString &currency);

// The bar under a day's rows.
struct DayTotal
{
    QString detail; // "2 transactions · +₹500.00 in · ₹100.00 invested"
    QString amount; // "−₹250.00", "+₹500.00" or "₹0.00"
    QString tone;   // "expense" above zero, otherwise "onSurface"
};
[[nodiscard]] DayTotal dayTotal(const LedgerSummary &summary, qint64 count, const QString &currency);

} // namespace TransactionTexts
