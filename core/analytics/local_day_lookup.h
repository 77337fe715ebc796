// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "time/instant.h"

#include <QDate>

#include <optional>

// The local date of instants, remembering the last day found: ledgers are read in date
// order, so most lookups fall in the same day as the one before and need no time-zone
// conversion.
class LocalDayLookup
{
public:
    [[nodiscard]] QDate dateOf(Instant moment);

private:
    // Takes `date` as the remembered day, with whichever bounds are not given worked out;
    // false, remembering nothing new, when a bound does not exist in the local zone.
    bool remember(QDate date, std::optional<Instant> start, std::optional<Instant> end);

    Instant m_start;
    Instant m_end; // m_start == m_end: nothing remembered yet
    QDate m_date;
};
