// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One entry of the fixed category catalogue; not user data.
struct Category
{
    QString id;
    QString label;
    QString icon; // Material Symbols Rounded glyph name
    quint32 color = 0; // opaque 0xRRGGBB
    bool isIncome = false;
    // Money set aside: counted as invested, not spent, and kept out of budgets.
    bool isInvestment = false;
    // The glyph points in the reading direction, so right-to-left layouts flip it.
    bool mirrorsInRtl = false;

    friend bool operator==(const Category &, const Category &) = default;
};
