// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/goal.h"

#include <QDateTime>
#include <QString>

// Where a goal stands, in one line: reached, what is left (and whether its date has passed),
// or what to save each month to make its date. Amounts in the goal's currency.
[[nodiscard]] QString goalStatusLine(const Goal &goal, const QDateTime &now);

// A target date as the goal screens write it: "Jun 2026".
[[nodiscard]] QString goalMonthText(const QDate &date);
// "Jun 5, 2026".
[[nodiscard]] QString goalDateText(const QDate &date);
