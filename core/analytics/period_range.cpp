// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/period_range.h"

#include "analytics/local_day.h"

#include <stdexcept>
#include <utility>

using LocalDay::normalisedDate;
using LocalDay::startOf;

PeriodRange::PeriodRange(const QDateTime &start, const QDateTime &end)
    : m_start(start), m_end(end)
{
    // A bound that is not a real moment would compare as some arbitrary instant; an empty
    // range is the answer that counts nothing by mistake.
    if (start.isValid() && end.isValid() && start <= end) {
        m_startInstant = Instant::fromDateTime(start);
        m_endInstant = Instant::fromDateTime(end);
    }
}

PeriodRange PeriodRange::forPeriod(ReportPeriod period, const QDateTime &now)
{
    const QDate today = now.toLocalTime().date();
    const int y = today.year();
    const int m = today.month();
    const int d = today.day();
    switch (period) {
    case ReportPeriod::allTime:
        return PeriodRange(startOf(QDate(1970, 1, 1)), startOf(normalisedDate(y + 100, 1, 1)));
    case ReportPeriod::today:
        return PeriodRange(startOf(today), startOf(normalisedDate(y, m, d + 1)));
    case ReportPeriod::thisWeek: {
        const QDate monday = normalisedDate(y, m, d - (today.dayOfWeek() + 6) % 7);
        return PeriodRange(startOf(monday), startOf(normalisedDate(monday.year(), monday.month(), monday.day() + 7)));
    }
    case ReportPeriod::thisMonth:
        return monthRange(y, m);
    case ReportPeriod::previousMonth:
        return monthRange(y, m - 1);
    case ReportPeriod::last3Months:
        return PeriodRange(startOf(normalisedDate(y, m - 2, 1)), startOf(normalisedDate(y, m + 1, 1)));
    case ReportPeriod::thisYear:
        return PeriodRange(startOf(normalisedDate(y, 1, 1)), startOf(normalisedDate(y + 1, 1, 1)));
    case ReportPeriod::custom:
        break;
    }
    throw std::invalid_argument("A custom range has its own dates: use PeriodSelection.");
}

PeriodRange PeriodRange::monthRange(int year, int month)
{
    const QDate first = normalisedDate(year, month, 1);
    return PeriodRange(startOf(first), startOf(LocalDay::firstOfMonth(first, 1)));
}

PeriodRange PeriodRange::days(QDate first, QDate last)
{
    if (first.isValid() && last.isValid() && last < first)
        std::swap(first, last);
    const QDate after = last.isValid() ? normalisedDate(last.year(), last.month(), last.day() + 1) : QDate();
    return PeriodRange(startOf(first), startOf(after));
}

QDate PeriodRange::lastDate() const
{
    // The day before `end` by the calendar: on a 23- or 25-hour last day, stepping back
    // 24 hours from `end` would land on the wrong date.
    return m_end.toLocalTime().date().addDays(-1);
}

bool PeriodRange::contains(const QDateTime &moment) const
{
    return moment.isValid() && contains(Instant::fromDateTime(moment));
}
