// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/theme_mode.h"

namespace ThemeModes {

QString name(ThemeMode mode)
{
    switch (mode) {
    // ThemeMode::system, and any value outside the three, falls through to "system" after the
    // switch.
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    case ThemeMode::system:
        break;
    }
    return QStringLiteral("system");
}

ThemeMode fromName(QStringView name)
{
    // The match is exact and case-sensitive: "Light" gives system.
    if (name == u"light")
        return ThemeMode::light;
    if (name == u"dark")
        return ThemeMode::dark;
    return ThemeMode::system;
}

} // namespace ThemeModes
