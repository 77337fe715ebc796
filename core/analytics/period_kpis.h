// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/ledger_summary.h"
#include "analytics/period_kpi_tile.h"

#include <QList>
#include <QString>

// The four headline figures of a period: "Spent", "Income", "Invested", "Left over".
class PeriodKpis
{
public:
    // `days` is the number of elapsed days of the period; below 2 the "Spent" caption
    // shows the transaction count instead of a daily average. Throws UnsupportedCurrency
    // for a currency outside the catalogue, as Money does.
    PeriodKpis(const LedgerSummary &summary, const QString &currency, int days);

    [[nodiscard]] const QString &currency() const { return m_currency; }
    // Spent, Income, Invested, Left over, in that order.
    [[nodiscard]] const QList<PeriodKpiTile> &tiles() const { return m_tiles; }
    // netSpend / days rounded half away from zero; 0 when days < 1.
    [[nodiscard]] qint64 dailyAverage() const { return m_dailyAverage; }
    // "N transaction(s) in other currencies are excluded until conversion is available.",
    // or empty when every counted transaction was in the currency.
    [[nodiscard]] const QString &excludedNote() const { return m_excludedNote; }

private:
    QString m_currency;
    qint64 m_dailyAverage = 0;
    QList<PeriodKpiTile> m_tiles;
    QString m_excludedNote;
};
