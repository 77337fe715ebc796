// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/bucket_total.h"
#include "analytics/period_range.h"
#include "records/transaction_view.h"

#include <QList>
#include <QString>

// The totals of one wallet currency over one period. Other currencies are never
// converted: they are only counted as left out.
class LedgerSummary
{
public:
    // An empty summary.
    LedgerSummary() = default;

    // One pass over `transactions` (trusted to be the active wallet's, none deleted).
    [[nodiscard]] static LedgerSummary build(const QString &currency, const PeriodRange &range,
                                             const TransactionView &transactions);

    [[nodiscard]] qint64 income() const { return m_income; }
    [[nodiscard]] qint64 spent() const { return m_spent; }
    [[nodiscard]] qint64 refunds() const { return m_refunds; }
    [[nodiscard]] qint64 invested() const { return m_invested; }
    // Net spending per category, only amounts above zero, largest first.
    [[nodiscard]] const QList<CategoryAmount> &byCategory() const { return m_byCategory; }
    // Transactions in range and in the currency, investments included.
    [[nodiscard]] qint64 count() const { return m_count; }
    // Transactions in range in another currency.
    [[nodiscard]] qint64 otherCurrencyCount() const { return m_otherCurrencyCount; }

    [[nodiscard]] qint64 netSpend() const;
    // "Left over": income + refunds - spent - invested.
    [[nodiscard]] qint64 netCashFlow() const;

private:
    qint64 m_income = 0;
    qint64 m_spent = 0;
    qint64 m_refunds = 0;
    qint64 m_invested = 0;
    qint64 m_count = 0;
    qint64 m_otherCurrencyCount = 0;
    QList<CategoryAmount> m_byCategory;
};
