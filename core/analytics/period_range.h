// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/report_period.h"
#include "time/instant.h"

#include <QDate>
#include <QDateTime>

// A half-open range of whole local days: [start, end), both local midnights.
// The bounds are also kept as instants so that checking a transaction costs two integer
// comparisons and no time-zone conversion.
class PeriodRange
{
public:
    // An empty range without bounds; it contains nothing.
    PeriodRange() = default;
    // Bounds as given; the named builders below are the usual way to make one.
    // An end before the start, or a bound that is not valid, gives an empty range.
    explicit PeriodRange(const QDateTime &start, const QDateTime &end);

    // The range of a preset as seen at `now` (in any time zone; its local date counts).
    // Throws std::invalid_argument for ReportPeriod::custom: a custom range has its own
    // dates and is resolved by PeriodSelection::range.
    [[nodiscard]] static PeriodRange forPeriod(ReportPeriod period, const QDateTime &now);
    // From the first of the month to the first of the next; `month` outside 1..12 rolls
    // into the adjacent years (0 is December of year - 1).
    [[nodiscard]] static PeriodRange monthRange(int year, int month);
    // Whole days from `first` to `last`, both included. Reversed days are taken in order.
    [[nodiscard]] static PeriodRange days(QDate first, QDate last);

    [[nodiscard]] const QDateTime &start() const { return m_start; }
    [[nodiscard]] const QDateTime &end() const { return m_end; }
    [[nodiscard]] Instant startInstant() const { return m_startInstant; }
    [[nodiscard]] Instant endInstant() const { return m_endInstant; }
    // The last whole day inside the range: the calendar day before `end`.
    [[nodiscard]] QDate lastDate() const;

    // start <= moment < end, as points in time (a moment at `start` is inside, at `end` outside).
    [[nodiscard]] bool contains(Instant moment) const
    {
        return m_startInstant <= moment && moment < m_endInstant;
    }
    [[nodiscard]] bool contains(const QDateTime &moment) const;

    friend bool operator==(const PeriodRange &a, const PeriodRange &b)
    {
        return a.m_startInstant == b.m_startInstant && a.m_endInstant == b.m_endInstant;
    }

private:
    QDateTime m_start;
    QDateTime m_end;
    Instant m_startInstant;
    Instant m_endInstant;
};
