// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "time/instant.h"

#include <QDate>
#include <QTime>
#include <QList>

#include <optional>

// Local calendar dates of many instants within a known span, without a time-zone
// conversion per instant: the zone's offset changes are looked up once for the span,
// and each date is then plain arithmetic. For hot loops over a ledger.
class LocalOffsets
{
public:
    // Covers [from, to]; instants outside still get a correct date, more slowly.
    LocalOffsets(Instant from, Instant to);

    [[nodiscard]] QDate dateOf(Instant moment) const;
    // The local wall-clock time of day, to the second.
    [[nodiscard]] QTime timeOf(Instant moment) const;

private:
    // Seconds since the epoch on the local wall clock; none outside the covered span.
    [[nodiscard]] std::optional<qint64> localSeconds(Instant moment) const;

    struct Span
    {
        qint64 fromUs; // the offset applies from here on
        int offsetSeconds;
    };
    QList<Span> m_spans; // ascending
    Instant m_from;
    Instant m_to;
};
