// SPDX-License-Identifier: GPL-3.0-or-later
#include "period_choice.h"

#include "analytics/period_text.h"
#include "context/app_clock.h"
#include "period_parts.h"

PeriodChoice::PeriodChoice(QObject *parent) : QObject(parent) {}

void PeriodChoice::setClock(const Clock *clock)
{
    // Emits even when the clock is the same one, because the subtitle depends on it.
    m_clock = clock;
    Q_EMIT changed();
}

PeriodSelection PeriodChoice::selection() const
{
    // The period is kept as a raw integer with its two dates; PeriodParts assembles them into a
    // selection on every read.
    return PeriodParts::toSelection(m_period, m_start, m_end);
}

void PeriodChoice::setSelection(const PeriodSelection &selection)
{
    // A selection without dates stores null QDates.
    apply(int(selection.period()), selection.start().value_or(QDate()), selection.end().value_or(QDate()));
}

void PeriodChoice::setPeriod(int period)
{
    apply(period, m_start, m_end);
}

void PeriodChoice::setStart(QDate start)
{
    apply(m_period, start, m_end);
}

void PeriodChoice::setEnd(QDate end)
{
    apply(m_period, m_start, end);
}

QString PeriodChoice::title() const
{
    return ReportPeriods::label(selection().period());
}

QString PeriodChoice::subtitle() const
{
    // Reads the clock on every call, so the dates follow the current day.
    return periodDates(selection(), AppClock::localNow(this, m_clock));
}

void PeriodChoice::apply(int period, QDate start, QDate end)
{
    // Returns without emitting unless the period, start or end actually changed; one `changed`
    // signal covers all of them.
    if (m_period == period && m_start == start && m_end == end)
        return;
    m_period = period;
    m_start = start;
    m_end = end;
    Q_EMIT changed();
}
