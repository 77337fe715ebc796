// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/local_day_lookup.h"

#include "analytics/local_day.h"

QDate LocalDayLookup::dateOf(Instant moment)
{
    if (m_start <= moment && moment < m_end)
        return m_date;
    m_date = moment.toLocal().date();
    const QDateTime start = LocalDay::startOf(m_date);
    const QDateTime end = LocalDay::startOf(m_date.addDays(1));
    if (start.isValid() && end.isValid()) {
        m_start = Instant::fromDateTime(start);
        m_end = Instant::fromDateTime(end);
    } else {
        m_start = m_end = Instant();
    }
    return m_date;
}
