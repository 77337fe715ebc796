// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

// Counts failed attempts per key (an account or an address) in a sliding window; a key
// with too many recent failures is refused until they age out. Thread-safe.
class RateLimiter
{
public:
    RateLimiter(int maxFailures, qint64 windowMs);

    [[nodiscard]] bool allowed(const QString &key, qint64 nowMs);
    void recordFailure(const QString &key, qint64 nowMs);
    void forget(const QString &key);

private:
    void prune(QList<qint64> &times, qint64 nowMs) const;

    int m_maxFailures;
    qint64 m_windowMs;
    QMutex m_lock;
    QHash<QString, QList<qint64>> m_failures;
    int m_writesSinceSweep = 0;
};
