// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/local_day_lookup.h"

#include "analytics/local_day.h"

QDate LocalDayLookup::dateOf(Instant moment)
{
    if (m_start <= moment && moment < m_end)
        return m_date;
    // A ledger read in date order steps onto the day before or after: one bound of that day
    // is already known, so it costs one time-zone conversion instead of three.
    if (m_start < m_end) {
        if (moment < m_start && remember(m_date.addDays(-1), std::nullopt, m_start) && m_start <= moment)
            return m_date;
        if (m_end <= moment && remember(m_date.addDays(1), m_end, std::nullopt) && moment < m_end)
            return m_date;
    }
    const QDate date = moment.toLocal().date();
    if (!remember(date, std::nullopt, std::nullopt))
        m_start = m_end = Instant();
    return date;
}

bool LocalDayLookup::remember(QDate date, std::optional<Instant> start, std::optional<Instant> end)
{
    if (!start) {
        const QDateTime local = LocalDay::startOf(date);
        if (!local.isValid())
            return false;
        start = Instant::fromDateTime(local);
    }
    if (!end) {
        const QDateTime local = LocalDay::startOf(date.addDays(1));
        if (!local.isValid())
            return false;
        end = Instant::fromDateTime(local);
    }
    m_date = date;
    m_start = *start;
    m_end = *end;
    return true;
}
