// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/period_selection.h"

#include "analytics/period_text.h"

#include <utility>

PeriodSelection::PeriodSelection(ReportPeriod period) : m_period(period) {}

PeriodSelection PeriodSelection::custom(QDate start, QDate end)
{
    // Starts as a custom selection without dates, which is what is returned when neither day is
    // valid.
    PeriodSelection s(ReportPeriod::custom);
    // One missing day makes a one-day range of the other; none leaves the dateless form.
    if (!start.isValid())
        start = end;
    if (!end.isValid())
        end = start;
    if (!start.isValid())
        return s;
    // Reversed days are swapped so start is never after end.
    if (end < start)
        std::swap(start, end);
    s.m_start = start;
    s.m_end = end;
    return s;
}

PeriodSelection PeriodSelection::preset(int kind)
{
    // Relies on the enumeration's values being contiguous from allTime with custom last; anything
    // outside gives this month.
    if (kind < int(ReportPeriod::allTime) || kind >= int(ReportPeriod::custom))
        return PeriodSelection(ReportPeriod::thisMonth);
    return PeriodSelection(ReportPeriod(kind));
}

QString PeriodSelection::label() const
{
    return ReportPeriods::label(m_period);
}

QString PeriodSelection::title() const
{
    return periodTitle(*this);
}

QString PeriodSelection::dates(const QDateTime &now) const
{
    return periodDates(*this, now);
}

PeriodRange PeriodSelection::range(const QDateTime &now) const
{
    if (m_period != ReportPeriod::custom)
        return PeriodRange::forPeriod(m_period, now);
    // A dateless custom selection resolves to today's single day at the caller's now.
    if (m_start && m_end)
        return PeriodRange::days(*m_start, *m_end);
    const QDate today = now.toLocalTime().date();
    return PeriodRange::days(today, today);
}

size_t qHash(const PeriodSelection &selection, size_t seed) noexcept
{
    // Missing dates hash as invalid dates, so selections that compare equal also hash equal.
    return qHashMulti(seed, int(selection.period()), selection.start().value_or(QDate()),
                      selection.end().value_or(QDate()));
}
