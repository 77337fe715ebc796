// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/control_rules.h"
#include "controls/money_format.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ControlRules, TileGridUsesItsColumnsFrom620PxUp)
{
    struct Case { qreal width; int requested; int expected; };
    const Case cases[] = {
        {620, 4, 4}, {619.5, 4, 2}, {619, 4, 2}, {1200, 3, 3}, {300, 4, 2}, {620, 1, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ControlRules::tileColumns(c.width, c.requested), c.expected) << c.width << " " << c.requested;
}

TEST(ControlRules, RevealScrollsTheLeastThatShowsTheItem)
{
    // A 500 px view over 2,000 px of content, 16 px kept around the item.
    struct Case { qreal contentY; qreal top; qreal bottom; qreal expected; };
    const Case cases[] = {
        {0, 100, 200, 0},          // in view: stays
        {0, 600, 700, 216},        // below: its bottom comes up to the view's bottom
        {800, 600, 700, 584},      // above: its top comes down to the view's top
        {0, 1900, 1990, 1500},     // near the end: never past the content
        {300, 10, 60, 0},          // near the start: never before it
        {0, 700, 1400, 684},       // taller than the view: its top shows
        {690, 700, 1400, 684},
        {0, 480, 520, 36},         // half out at the bottom
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(ControlRules::revealContentY(c.contentY, 500, 2000, c.top, c.bottom, 16), c.expected)
            << c.contentY << " " << c.top << " " << c.bottom;
    // Content shorter than the view never scrolls.
    EXPECT_DOUBLE_EQ(ControlRules::revealContentY(0, 500, 300, 250, 290, 16), 0);
}

TEST(ControlRules, BudgetBarToneFollowsTheUnclampedFraction)
{
    struct Case { qreal fraction; ControlRules::BudgetTone tone; qreal fill; };
    const Case cases[] = {
        {0, ControlRules::OnTrack, 0},
        {0.5, ControlRules::OnTrack, 0.5},
        {0.7499, ControlRules::OnTrack, 0.7499},
        {0.75, ControlRules::NearLimit, 0.75},
        {0.999, ControlRules::NearLimit, 0.999},
        {1.0, ControlRules::OverLimit, 1},
        {1.2, ControlRules::OverLimit, 1},
        {-0.3, ControlRules::OnTrack, 0},
        // A limit of zero divides into infinity: over, and a full bar.
        {std::numeric_limits<qreal>::infinity(), ControlRules::OverLimit, 1},
        {std::numeric_limits<qreal>::quiet_NaN(), ControlRules::OnTrack, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ControlRules::budgetTone(c.fraction), c.tone) << c.fraction;
        EXPECT_DOUBLE_EQ(ControlRules::budgetFill(c.fraction), c.fill) << c.fraction;
    }
}

TEST(MoneyFormat, UnknownCurrencySaysSoInsteadOfShowingANumber)
{
    EXPECT_EQ(MoneyFormat::format(123456, QStringLiteral("XYZ")), QStringLiteral("Unknown currency XYZ"));
    EXPECT_EQ(MoneyFormat::compact(123456, QStringLiteral("")), QStringLiteral("Unknown currency "));
    EXPECT_EQ(MoneyFormat::format(1250, QStringLiteral("USD"), true), QStringLiteral("+$12.50"));
}
