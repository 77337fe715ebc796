// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// How many bytes of request bodies and answers the front holds for all connections together.
// A request reserves its declared body and its route's largest answer before any of the body
// is read; a request that does not fit is refused, so the total never passes the capacity by
// more than the answers being written that turned out larger than reserved.
class ByteBudget
{
public:
    explicit ByteBudget(qint64 capacity = 0) : m_capacity(capacity) {}

    void setCapacity(qint64 capacity) { m_capacity = capacity; }
    [[nodiscard]] bool reserve(qint64 bytes)
    {
        if (bytes > m_capacity - m_used)
            return false;
        m_used += bytes;
        return true;
    }
    // For bytes already held (an answer that came out larger than its reservation).
    void charge(qint64 bytes) { m_used += bytes; }
    void release(qint64 bytes) { m_used -= bytes; }
    [[nodiscard]] qint64 used() const { return m_used; }

private:
    qint64 m_capacity;
    qint64 m_used = 0;
};
