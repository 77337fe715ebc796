// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/ledger_summary.h"

#include "analytics/bucket_total_sum.h"
#include "util/text_match.h"

LedgerSummary LedgerSummary::build(const QString &currency, const PeriodRange &range,
                                   const TransactionView &transactions)
{
    // BucketTotal applies the per-type rules; this loop only filters by range and currency.
    BucketTotal tally(range.start(), range.end());
    LedgerSummary s;
    TextMatch inCurrency(currency);
    for (const Transaction &t : transactions) {
        if (!range.contains(t.occurredAt))
            continue;
        // A transaction in range but in another currency adds only to the left-out count.
        if (!inCurrency(t.currency)) {
            ++s.m_otherCurrencyCount;
            continue;
        }
        tally.add(t);
    }
    s.m_income = tally.income();
    s.m_spent = tally.spent();
    s.m_refunds = tally.refunds();
    s.m_invested = tally.invested();
    s.m_count = tally.count();
    s.m_byCategory = tally.positiveCategories();
    return s;
}

qint64 LedgerSummary::netSpend() const
{
    // Saturates instead of wrapping; refunds above spending give a negative net spend.
    return saturatingDifference(m_spent, m_refunds);
}

qint64 LedgerSummary::netCashFlow() const
{
    // Summed in 128 bits, then clamped: income 1000, refunds 50, spent 800 and invested 100 give
    // 150.
    return clampedAmount(__int128(m_income) + m_refunds - m_spent - m_invested);
}
