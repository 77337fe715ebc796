// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction_type.h"

#include <QDate>
#include <QString>

#include <optional>

// What one bank, card or wallet message says about a transaction; the review step
// fills in what is missing.
struct ParsedSms
{
    // The message as pasted, trimmed at both ends, inner line breaks kept.
    QString raw{};
    // Always above 0, in minor units of `currency` (two decimals when it is absent).
    qint64 amountMinor = 0;
    // "INR", "USD", "EUR", "GBP" or "JPY"; absent when the amount carried no currency.
    std::optional<QString> currency{};
    // Absent when the message names no direction; it is then read as an expense.
    std::optional<TransactionType> type{};
    QString merchant{};
    // A catalogue id; "other" when nothing matched.
    QString categoryId{};
    // The local calendar date the message names.
    std::optional<QDate> date{};

    friend bool operator==(const ParsedSms &, const ParsedSms &) = default;
};
