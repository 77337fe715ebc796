// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/counted_as.h"

#include "categories/categories.h"

QString countedAsLabel(const Transaction &t)
{
    // byId turns an unknown id into other, which is not an investment, so such a transaction
    // counts as plain income or spending.
    const bool investment = Categories::byId(t.categoryId).isInvestment;
    switch (t.type) {
    // Refunds get the same label whatever their category.
    case TransactionType::refund:
        return QStringLiteral("Refund");
    case TransactionType::income:
        return investment ? QStringLiteral("Taken out of investments") : QStringLiteral("Income");
    case TransactionType::expense:
        return investment ? QStringLiteral("Invested") : QStringLiteral("Spending");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

QString transactionTypeLabel(TransactionType type)
{
    switch (type) {
    case TransactionType::expense:
        return QStringLiteral("Expense");
    case TransactionType::income:
        return QStringLiteral("Income");
    case TransactionType::refund:
        return QStringLiteral("Refund");
    }
    return {};
}
