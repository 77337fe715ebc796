// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How an insight reads: praise, a caution or plain information. Cards colour it by this.
enum class InsightTone { good, warning, info };

// One short, plain-language observation about the month.
struct Insight
{
    QString icon{}; // Material Symbols Rounded glyph name
    QString text{};
    InsightTone tone = InsightTone::info;

    friend bool operator==(const Insight &, const Insight &) = default;
};
