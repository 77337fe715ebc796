// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_watch.h"

namespace {
constexpr int kLookEveryMs = 30'000;
}

// m_today starts from the first reading of the clock, so check() stays quiet until the date
// differs from that reading.
DayWatch::DayWatch(Now now, QObject *parent) : QObject(parent), m_now(std::move(now)), m_today(m_now().date())
{
    m_timer.setInterval(kLookEveryMs);
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DayWatch::check);
    m_timer.start();
}

void DayWatch::check()
{
    const QDate today = m_now().date();
    if (today == m_today)
        return;
    // The stored date changes before the signal, so a slot calling today() sees the new day, and
    // later checks on the same day emit nothing.
    m_today = today;
    Q_EMIT dayChanged();
}
