// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The nine colours that carry financial meaning on every screen: money in, money out, refunds,
// caution, and the brand's own surfaces and accents.
struct FinanceColors
{
    QColor income;
    QColor expense;
    QColor refund;
    QColor warning;
    QColor surfaceMuted;
    QColor border;
    QColor brand;
    QColor brandDeep;
    QColor accent;

    [[nodiscard]] static FinanceColors light();
    [[nodiscard]] static FinanceColors dark();
    // Channel by channel, t = 0 gives this set and t = 1 gives `other`; used while the theme
    // cross-fades between light and dark.
    [[nodiscard]] FinanceColors lerp(const FinanceColors &other, double t) const;

    friend bool operator==(const FinanceColors &, const FinanceColors &) = default;
};

// Mixes two colours channel by channel (alpha included), t clamped to 0..1.
[[nodiscard]] QColor lerpColor(const QColor &from, const QColor &to, double t);
