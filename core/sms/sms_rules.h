// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction_type.h"

#include <QDate>
#include <QString>

#include <optional>

// The single rules that SmsParser applies to one normalised message. `text` is the
// message with white space runs made single spaces, `caseless` is
// EcmaRegex::caselessSubject(text), and `lower` is `text` in lower case.
namespace SmsRules {

struct Amount
{
    qint64 minor = 0;
    std::optional<QString> currency{};
};

[[nodiscard]] std::optional<TransactionType> typeOf(const QString &lower);
[[nodiscard]] std::optional<Amount> amountOf(const QString &caseless);
[[nodiscard]] QString merchantOf(const QString &text, const QString &caseless);
[[nodiscard]] QString categoryOf(const QString &lower, std::optional<TransactionType> type);
[[nodiscard]] std::optional<QDate> dateOf(const QString &text);

// `number` (digits, optional grouping commas, at most two decimals) times 10^minorDigits,
// rounded half away from zero; none when it is 0 or does not fit 64 bits.
[[nodiscard]] std::optional<qint64> minorUnits(QStringView number, int minorDigits);

} // namespace SmsRules
