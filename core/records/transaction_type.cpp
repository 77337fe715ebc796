// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/transaction_type.h"

namespace TransactionTypes {

// Every enumerator has a case. The return after the switch is reached only for a value outside the
// enum, such as one cast from an int, and it falls back to "expense".
QString jsonText(TransactionType type)
{
    switch (type) {
    case TransactionType::expense:
        return QStringLiteral("expense");
    case TransactionType::income:
        return QStringLiteral("income");
    case TransactionType::refund:
        return QStringLiteral("refund");
    }
    return QStringLiteral("expense");
}

// Matching is exact and case-sensitive, so "Expense" or " income" gives none, which
// Transaction::fromJson turns into a RecordError.
std::optional<TransactionType> fromJsonText(QStringView text)
{
    if (text == u"expense")
        return TransactionType::expense;
    if (text == u"income")
        return TransactionType::income;
    if (text == u"refund")
        return TransactionType::refund;
    return std::nullopt;
}

} // namespace TransactionTypes
