// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/period_kpis.h"

#include "money/currencies.h"
#include "money/money.h"
#include "util/rounding.h"

PeriodKpis::PeriodKpis(const LedgerSummary &summary, const QString &currency, int days)
    : m_currency(currency)
{
    // Fail on an unknown currency here, whatever `days` is, rather than only when the
    // daily average happens to be written.
    (void)Currencies::info(currency);

    // Example: netSpend 1000 over 3 days gives 333.33, rounded to 333; with days below 1 it stays
    // 0.
    if (days >= 1)
        m_dailyAverage = roundHalfAwayFromZero(double(summary.netSpend()) / days);
    // With 0 or 1 elapsed days an average says little, so the count is shown; from 2 days on the
    // compact daily average is.
    const QString spentCaption =
        days < 2 ? QString::number(summary.count()) + QStringLiteral(" transactions")
                 : QStringLiteral("\u2248 ") + Money::compact(m_dailyAverage, currency) + QStringLiteral(" a day");

    // Left over keeps its sign; a negative value takes the expense tone.
    const qint64 left = summary.netCashFlow();
    // The order here is the order tiles() promises to callers.
    m_tiles = {
        {QStringLiteral("Spent"), summary.netSpend(), false, KpiTone::expense, QStringLiteral("north_east"),
         spentCaption},
        {QStringLiteral("Income"), summary.income(), false, KpiTone::income, QStringLiteral("south_west"), {}},
        {QStringLiteral("Invested"), summary.invested(), false, KpiTone::invested, QStringLiteral("savings"),
         QStringLiteral("Not counted as spending")},
        {QStringLiteral("Left over"), left, true, left < 0 ? KpiTone::expense : KpiTone::income,
         QStringLiteral("account_balance_wallet"), QStringLiteral("Income \u2212 spent \u2212 invested")},
    };

    // Empty note when no record in another currency was counted.
    if (summary.otherCurrencyCount() > 0)
        m_excludedNote = QString::number(summary.otherCurrencyCount())
                         + QStringLiteral(" transaction(s) in other currencies are excluded until conversion is available.");
}
