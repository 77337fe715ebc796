// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

// The locale dates and day and month names are written in: the program speaks English
// whatever the desktop's language, so "Mar", "Monday" and "d MMM yyyy" read the same everywhere.
[[nodiscard]] const QLocale &textLocale();
