// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "time/instant.h"

// The one source of "now"; tests fix it.
class Clock
{
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual Instant now() const = 0;
};

// Reads the system's real-time clock.
class SystemClock final : public Clock
{
public:
    [[nodiscard]] Instant now() const override;
};

// A clock that stands still until told to move; for tests and reproducible reports.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(Instant now) : m_now(now) {}
    [[nodiscard]] Instant now() const override { return m_now; }
    void set(Instant now) { m_now = now; }
    void advanceMilliseconds(qint64 ms) { m_now = m_now.addMicroseconds(ms * 1000); }

private:
    Instant m_now;
};
