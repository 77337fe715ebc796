// SPDX-License-Identifier: GPL-3.0-or-later
#include "trends_model.h"

#include "analytics/monthly_trend.h"
#include "analytics/newest_first_slice.h"
#include "analytics/report_card_figures.h"
#include "analytics/spending_breakdown.h"
#include "money/money.h"
#include "stacked_chart_data.h"
#include "time/text_locale.h"

#include <algorithm>

namespace {

// Builds the Trends section's three data sets on each build call: a stacked chart of the last
// kMonths calendar months by category, income against spending for those same months, and spending
// per weekday over the selected period. The month charts ignore the selected period and always end
// with the month that contains now, while the weekday data follows period().range(now). The year
// and weekday sets are compared with their stored values and signal only when something differs.
// clear empties the sets and signals only those that held data. Day names run Monday first,
// matching the index order of the weekday values.
const QStringList &dayNames()
{
    static const QStringList names{QStringLiteral("Monday"),   QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
                                   QStringLiteral("Thursday"), QStringLiteral("Friday"),  QStringLiteral("Saturday"),
                                   QStringLiteral("Sunday")};
    return names;
}

} // namespace

TrendsModel::TrendsModel(QObject *parent) : ReportCardModel(parent) {}

QString TrendsModel::peakDayName() const
{
    // -1 marks "no peak", so only a non-negative index reads the Monday-first name list.
    return m_weekdayPeak >= 0 ? dayNames().at(m_weekdayPeak) : QString();
}

void TrendsModel::clear()
{
    assign(m_monthly, {}, this, &TrendsModel::monthlyChanged);
    // Only sets that hold data are emptied and signalled, so clearing an already empty model emits
    // nothing.
    if (!m_yearSeries.isEmpty()) {
        m_yearSeries.clear();
        m_yearLabels.clear();
        m_yearReadouts.clear();
        Q_EMIT yearChanged();
    }
    if (!m_weekdayValues.isEmpty()) {
        m_weekdayValues.clear();
        m_weekdayPeak = -1;
        m_weekendPercent = 0;
        m_weekdayReadouts.clear();
        Q_EMIT weekdayChanged();
    }
}

void TrendsModel::build(const QDateTime &now, const TransactionView &transactions)
{
    const QDate today = now.date();
    // Gives the first day of the month kMonths - 1 months back: with kMonths 12 and a day in
    // March, the window starts on 1 April of the previous year.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(1 - kMonths);
    // Ends on the last day of the current month (the first of next month minus one day), so the
    // window is kMonths whole months, including days after today.
    const PeriodRange months = PeriodRange::days(first, QDate(today.year(), today.month(), 1).addMonths(1).addDays(-1));
    // This one slice over the window feeds both the stacked chart and monthlyTrend below.
    const TransactionView lastMonths = newestFirstSlice(transactions, months);
    assign(m_monthly,
           stackedChartData(bucketTotals(currency(), BreakdownBucket::month, months, lastMonths),
                            BreakdownBucket::month, currency(), kNamedCategories),
           this, &TrendsModel::monthlyChanged);

    QVariantList income;
    QVariantList spent;
    QStringList labels;
    QVariantList readouts;
    for (const MonthTotal &m : monthlyTrend(currency(), now, lastMonths, kMonths)) {
        income.append(qreal(m.income));
        // Net spending below zero is plotted, and read out, as 0.
        spent.append(qreal(std::max<qint64>(m.spent, 0)));
        labels.append(textLocale().toString(m.month.date(), QStringLiteral("MMM")));
        // A quiet month reads "₹0" as the chart's base line does.
        readouts.append(QStringList{QStringLiteral("Income ") + Money::axisTick(m.income, currency()),
                                    QStringLiteral("Spent ") + Money::axisTick(std::max<qint64>(m.spent, 0), currency())});
    }
    // Two series, income first and then spent, each holding one value per month in monthlyTrend's
    // order.
    const QVariantList series{QVariant(income), QVariant(spent)};
    // The three lists share one signal, so any difference replaces all of them together.
    if (series != m_yearSeries || labels != m_yearLabels || readouts != m_yearReadouts) {
        m_yearSeries = series;
        m_yearLabels = labels;
        m_yearReadouts = readouts;
        Q_EMIT yearChanged();
    }

    const PeriodRange range = period().range(now);
    const WeekdaySpend days = weekdaySpend(currency(), range, newestFirstSlice(transactions, range));
    const WeekdayPeak peak = ::weekdayPeak(days);
    QVariantList values;
    QStringList dayReadouts;
    for (int i = 0; i < 7; ++i) {
        const qint64 amount = std::max<qint64>(days[i], 0);
        values.append(qreal(amount));
        dayReadouts.append(dayNames().at(i) + u'\n' + Money::axisTick(amount, currency()));
    }
    // The share is compared after the same int conversion used to store it, so the comparison and
    // the stored value agree.
    if (values != m_weekdayValues || peak.peak != m_weekdayPeak || int(peak.weekendPercent) != m_weekendPercent
        || dayReadouts != m_weekdayReadouts) {
        m_weekdayValues = values;
        m_weekdayPeak = peak.peak;
        m_weekendPercent = int(peak.weekendPercent);
        m_weekdayReadouts = dayReadouts;
        Q_EMIT weekdayChanged();
    }
}
