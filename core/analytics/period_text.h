// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// How periods are written for people: titles and date subtitles (English month names).

// The label of a preset; a custom selection's dates as dateRangeText.
[[nodiscard]] QString periodTitle(const PeriodSelection &selection);

// "9 Mar 2025", "3 – 9 Mar 2025", "28 Feb – 6 Mar 2025", "29 Dec 2024 – 4 Jan 2025".
[[nodiscard]] QString dateRangeText(QDate first, QDate last);

// The days a selection covers at `now`, for subtitles; "Everything recorded" for all time.
[[nodiscard]] QString periodDates(const PeriodSelection &selection, const QDateTime &now);
