// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>

// Local calendar arithmetic shared by periods and breakdowns. Boundaries are built from
// calendar fields, never by adding 24-hour steps, so they stay on local midnights across
// daylight-saving changes.
namespace LocalDay {

// The date of (year, month, day) with out-of-range fields rolled over the usual calendar
// way: month 0 is December of the year before, day 0 the last day of the month before.
[[nodiscard]] QDate normalisedDate(int year, int month, int day);

// The first moment of `date` in local time: its midnight, or the first existing time on
// a day whose midnight a daylight-saving change skips.
[[nodiscard]] QDateTime startOf(QDate date);

// The first day of the month holding `date`, and of the month `months` later (or earlier).
[[nodiscard]] QDate firstOfMonth(QDate date, int months = 0);

} // namespace LocalDay

