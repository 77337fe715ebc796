// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview_prefs/glance_tile.h"

namespace GlanceTiles {

// Falls through to an empty string only for a value outside the five enumerators; no tile's name
// is empty, so fromName never maps that back to a tile.
QString name(GlanceTile tile)
{
    switch (tile) {
    case GlanceTile::today:
        return QStringLiteral("today");
    case GlanceTile::yesterday:
        return QStringLiteral("yesterday");
    case GlanceTile::week:
        return QStringLiteral("week");
    case GlanceTile::month:
        return QStringLiteral("month");
    case GlanceTile::year:
        return QStringLiteral("year");
    }
    return {};
}

std::optional<GlanceTile> fromName(QStringView text)
{
    // The comparison is case-sensitive, so a stored name such as "Week" reads as none.
    for (const GlanceTile tile : all) {
        if (name(tile) == text)
            return tile;
    }
    return std::nullopt;
}

} // namespace GlanceTiles
