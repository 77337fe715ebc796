// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The figures at the top of the dashboard, in the order they are shown.
enum class GlanceTile { today, yesterday, week, month, year };

namespace GlanceTiles {
inline constexpr std::array<GlanceTile, 5> all = {GlanceTile::today, GlanceTile::yesterday, GlanceTile::week,
                                                  GlanceTile::month, GlanceTile::year};
// "today", "yesterday", ...: the form the hidden set is stored in.
[[nodiscard]] QString name(GlanceTile tile);
[[nodiscard]] std::optional<GlanceTile> fromName(QStringView name);
} // namespace GlanceTiles
