// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance_colors.h"

#include <algorithm>
#include <cmath>

// Fills the fields in the struct's declaration order (income, expense, refund, warning,
// surfaceMuted, border, brand, brandDeep, accent), so reordering either list silently swaps
// colours.
FinanceColors FinanceColors::light()
{
    return {QColor(0x0F9F6E), QColor(0xD9485F), QColor(0x2F6FED), QColor(0xD97706), QColor(0xEEF2F8),
            QColor(0xE2E8F0), QColor(0x1D4ED8), QColor(0x0B1B3F), QColor(0xF5B93B)};
}

// Same order as light(); accent is the same value in both sets, so a cross-fade leaves it
// unchanged.
FinanceColors FinanceColors::dark()
{
    return {QColor(0x34D399), QColor(0xFB7185), QColor(0x7FA8FF), QColor(0xFBBF24), QColor(0x18253B),
            QColor(0x24324A), QColor(0x2548B8), QColor(0x0A1630), QColor(0xF5B93B)};
}

QColor lerpColor(const QColor &from, const QColor &to, double t)
{
    // Clamping keeps every mixed channel between its two endpoints, so a t outside 0..1 cannot
    // overshoot.
    t = std::clamp(t, 0.0, 1.0);
    // Rounds rather than truncates: a = 0, b = 255, t = 0.5 gives 127.5, which lround makes 128.
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()),
                  mix(from.alpha(), to.alpha()));
}

FinanceColors FinanceColors::lerp(const FinanceColors &other, double t) const
{
    // A field added to the struct must be added here too, or the aggregate leaves it as a default,
    // invalid QColor.
    return {lerpColor(income, other.income, t),       lerpColor(expense, other.expense, t),
            lerpColor(refund, other.refund, t),       lerpColor(warning, other.warning, t),
            lerpColor(surfaceMuted, other.surfaceMuted, t), lerpColor(border, other.border, t),
            lerpColor(brand, other.brand, t),         lerpColor(brandDeep, other.brandDeep, t),
            lerpColor(accent, other.accent, t)};
}
