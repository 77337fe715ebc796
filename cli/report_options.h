// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Texts shared by the report commands.
namespace ReportOptions {

// all, today, this-week, this-month, last-month, last-3-months, this-year, or
// YYYY-MM-DD..YYYY-MM-DD; none for anything else.
[[nodiscard]] std::optional<PeriodSelection> parsePeriod(const QString &text);
inline constexpr const char *kPeriodHelp =
    "all, today, this-week, this-month, last-month, last-3-months, this-year or YYYY-MM-DD..YYYY-MM-DD";

// A local date-time as "YYYY-MM-DDTHH:MM".
[[nodiscard]] QString localMinute(const QDateTime &at);

} // namespace ReportOptions
