// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The colour role of a headline figure; `invested` is a fixed green (kInvestedColor).
enum class KpiTone { expense, income, invested };

inline constexpr quint32 kInvestedColor = 0x059669;

// The data of one headline tile; how it is drawn is the screen's business.
struct PeriodKpiTile
{
    QString title{};
    qint64 amountMinor = 0;
    bool showSign = false; // "Left over" shows + or −
    KpiTone tone = KpiTone::expense;
    QString icon{}; // Material Symbols Rounded glyph name
    QString caption{}; // empty when the tile has none
};
