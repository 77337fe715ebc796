// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's choice of colour scheme.
enum class ThemeMode { system, light, dark };

namespace ThemeModes {
[[nodiscard]] QString name(ThemeMode mode);
// Any text other than the three names gives `system`.
[[nodiscard]] ThemeMode fromName(QStringView name);
} // namespace ThemeModes
