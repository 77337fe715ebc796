// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/local_offsets.h"

#include <QTimeZone>

#include <algorithm>
#include <limits>

namespace {
constexpr qint64 kMicrosPerSecond = 1'000'000;
constexpr qint64 kSecondsPerDay = 86'400;
// Julian day number of 1970-01-01, so floor-dividing local seconds by a day and adding this gives
// the local date.
constexpr qint64 kJulianDayOfEpoch = 2'440'588;

// Rounds toward negative infinity for a positive b, e.g. floorDiv(-1, 1000000) is -1 rather than
// 0, so a moment 1 µs before the epoch falls in the previous second and day.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

LocalOffsets::LocalOffsets(Instant from, Instant to) : m_from(from), m_to(to)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime start = from.toUtc();
    // The first span starts at the lowest possible value, so upper_bound always leaves one span
    // before any covered moment; its offset is the one in force at `from`.
    m_spans.append({std::numeric_limits<qint64>::min(), zone.offsetFromUtc(start)});
    if (to > from) {
        // Each transition in the span starts a new span at its UTC moment, milliseconds scaled to
        // microseconds.
        const auto transitions = zone.transitions(start, to.toUtc());
        for (const QTimeZone::OffsetData &t : transitions)
            m_spans.append({t.atUtc.toMSecsSinceEpoch() * 1000, t.offsetFromUtc});
    }
}

std::optional<qint64> LocalOffsets::localSeconds(Instant moment) const
{
    if (moment < m_from || moment > m_to)
        return std::nullopt;
    const qint64 us = moment.microseconds();
    // Finds the first span starting after `us`; the one before it holds the offset. A moment
    // exactly at a span's fromUs already takes that span's offset.
    const auto next = std::upper_bound(m_spans.cbegin(), m_spans.cend(), us,
                                       [](qint64 value, const Span &s) { return value < s.fromUs; });
    return floorDiv(us, kMicrosPerSecond) + std::prev(next)->offsetSeconds;
}

QDate LocalOffsets::dateOf(Instant moment) const
{
    const auto seconds = localSeconds(moment);
    // Outside the covered span this falls back to one full time-zone conversion.
    if (!seconds)
        return moment.toLocal().date();
    return QDate::fromJulianDay(floorDiv(*seconds, kSecondsPerDay) + kJulianDayOfEpoch);
}

QTime LocalOffsets::timeOf(Instant moment) const
{
    const auto seconds = localSeconds(moment);
    if (!seconds) {
        const QTime t = moment.toLocal().time();
        // Milliseconds are dropped so the fallback matches the to-the-second arithmetic path.
        return QTime(t.hour(), t.minute(), t.second());
    }
    // Seconds into the local day, never negative: seconds = -1 gives -1 - (-1 * 86400) = 86399,
    // which is 23:59:59.
    return QTime::fromMSecsSinceStartOfDay(int(*seconds - floorDiv(*seconds, kSecondsPerDay) * kSecondsPerDay) * 1000);
}
