// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The direction of a transaction; amounts are always positive.
enum class TransactionType { expense, income, refund };

namespace TransactionTypes {
// "expense", "income" or "refund": the form in JSON and on the command line.
[[nodiscard]] QString jsonText(TransactionType type);
[[nodiscard]] std::optional<TransactionType> fromJsonText(QStringView text);
} // namespace TransactionTypes
