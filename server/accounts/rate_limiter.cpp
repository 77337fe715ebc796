// SPDX-License-Identifier: GPL-3.0-or-later
#include "accounts/rate_limiter.h"

#include <QMutexLocker>

RateLimiter::RateLimiter(int maxFailures, qint64 windowMs) : m_maxFailures(maxFailures), m_windowMs(windowMs) {}

void RateLimiter::prune(QList<qint64> &times, qint64 nowMs) const
{
    // Entries are appended in call order, so the oldest sit at the front. A failure exactly
    // windowMs old counts as expired: with a window of 900000 and now at 1000000, entries at or
    // before 100000 are dropped.
    while (!times.isEmpty() && times.first() <= nowMs - m_windowMs)
        times.removeFirst();
}

bool RateLimiter::allowed(const QString &key, qint64 nowMs)
{
    QMutexLocker lock(&m_lock);
    auto it = m_failures.find(key);
    // A key with no entry has no failures and is allowed.
    if (it == m_failures.end())
        return true;
    prune(*it, nowMs);
    // With maxFailures 10, the tenth failure inside the window makes the key refused.
    return it->size() < m_maxFailures;
}

void RateLimiter::recordFailure(const QString &key, qint64 nowMs)
{
    QMutexLocker lock(&m_lock);
    QList<qint64> &times = m_failures[key];
    prune(times, nowMs);
    times.append(nowMs);
    // Keys nobody returns to would otherwise stay for the life of the process.
    if (++m_writesSinceSweep >= 1024) {
        m_writesSinceSweep = 0;
        for (auto i = m_failures.begin(); i != m_failures.end();) {
            prune(*i, nowMs);
            // erase returns the following iterator, so the loop advances by itself only when it
            // keeps an entry.
            i = i->isEmpty() ? m_failures.erase(i) : std::next(i);
        }
    }
}

void RateLimiter::forget(const QString &key)
{
    QMutexLocker lock(&m_lock);
    m_failures.remove(key);
}
