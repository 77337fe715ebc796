// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/period_range.h"
#include "explorer/explorer_rules.h"
#include "ledger_fixtures.h"

#include <gtest/gtest.h>

using Fixtures::local;
using Fixtures::transaction;

TEST(ExplorerRules, BarLabelsAreTheFirstWordCutBySevenOrFourLetters)
{
    // The cases show the cut: with 6 bars the first word keeps 7 letters, and from 7 bars up it
    // keeps 4. Words are split at "&" as well as at spaces, and an empty name gives an empty
    // label.
    const struct
    {
        const char *name;
        qsizetype bars;
        const char *label;
    } cases[] = {
        {"Groceries", 6, "Groceri"},
        {"Groceries", 7, "Groc"},
        {"Food & Drinks", 3, "Food"},
        {"Bills&Utilities", 3, "Bills"},
        {"Online shopping", 9, "Onli"},
        {"Tax", 12, "Tax"},
        {"", 2, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExplorerRules::barLabel(QString::fromUtf8(c.name), c.bars), QString::fromUtf8(c.label)) << c.name;
}

TEST(ExplorerRules, TapsSelectAndTappingTheSelectionAgainClearsIt)
{
    using ExplorerRules::afterTap;
    const ExplorerSelection none;
    // The second number marks a point within the item, and -1 means the whole item. A tap on
    // anything different replaces the selection, while a repeated tap or an empty one clears it.
    EXPECT_EQ(afterTap(none, {2, -1}), (ExplorerSelection{2, -1})) << "an item";
    EXPECT_EQ(afterTap({2, -1}, {2, -1}), none) << "the same item again";
    EXPECT_EQ(afterTap({2, 3}, {2, -1}), (ExplorerSelection{2, -1})) << "the series of a selected point";
    EXPECT_EQ(afterTap({2, -1}, {2, 3}), (ExplorerSelection{2, 3})) << "a point of the selected series";
    EXPECT_EQ(afterTap({2, 3}, {2, 3}), none) << "the same point again";
    EXPECT_EQ(afterTap({2, 3}, {}), none) << "nothing";
}

TEST(ExplorerRules, LineTapsReachTheNearestPointWithin32Pixels)
{
    // 500 x 228: months 100 px apart, the plot 200 px high, the axis topping at 100.
    const QList<QList<double>> series{{50, 50, 50, 50, 50, 50}, {0, 100, 0, 0, 0, 0}};
    const QSizeF size(500, 228);
    const struct
    {
        const char *name;
        QPointF tap;
        SceneTap hit;
    } cases[] = {
        {"on a point", {200, 100}, {0, 2}},
        {"near the top of the second line", {110, 20}, {1, 1}},
        {"the last month at the right edge", {490, 110}, {0, 5}},
        {"the nearest of two", {0, 180}, {1, 0}},
        {"out of reach", {250, 40}, {}},
    };
    // Values map to a 200 px plot, with 0 at y = 200 and the axis top of 100 at y = 0. For the tap
    // at (0, 180), series 1's point (0, 200) is 20 px away and series 0's point (0, 100) is 80 px
    // away, so series 1 wins. The tap at (250, 40) is about 78 px from its nearest points, which
    // is beyond 32.
    for (const auto &c : cases)
        EXPECT_EQ(ExplorerRules::lineTap(series, 100, size, c.tap), c.hit) << c.name;
    // With an axis of 0 the values cannot be scaled, so no tap hits anything.
    EXPECT_EQ(ExplorerRules::lineTap(series, 0, size, {0, 200}), SceneTap{}) << "no axis";
}

namespace {

// Spending in March 2025 and the months before it, "now" being 15 March 2025.
struct ExplorerLedger
{
    // The USD expense is in a different currency from the INR that build asks for, so it is left
    // out of every total.
    QList<Transaction> records{
        transaction("w", 30000, local(2025, 3, 2), TransactionType::expense, "food"),
        transaction("w", 10000, local(2025, 3, 5), TransactionType::expense, "transport"),
        transaction("w", 2000, local(2025, 3, 6), TransactionType::refund, "food"),
        transaction("w", 80000, local(2025, 1, 10), TransactionType::expense, "transport"),
        transaction("w", 5000, local(2024, 10, 1), TransactionType::expense, "health"),
        transaction("w", 99000, local(2024, 9, 30), TransactionType::expense, "travel"),
        transaction("w", 7000, local(2025, 3, 7), TransactionType::expense, "food", "USD"),
    };
    // With "now" in March 2025, the six months run from October 2024 to March 2025, so the
    // September record falls outside them.
    const QDateTime now = local(2025, 3, 15).toLocal();

    // The period is March 2025. Categories in `hidden` are dropped from the items and series, but
    // not from the ranking.
    ExplorerData build(const QSet<QString> &hidden = {}) const
    {
        return ExplorerData::build(TransactionView::of(records), QStringLiteral("INR"),
                                   PeriodRange::monthRange(2025, 3), now, hidden);
    }
};

} // namespace

TEST(ExplorerData, RanksByThePeriodAndTheSixMonths)
{
    const ExplorerLedger ledger;
    const ExplorerData data = ledger.build();
    EXPECT_EQ(data.months.first(), QDate(2024, 10, 1));
    EXPECT_EQ(data.months.last(), QDate(2025, 3, 1));
    // Transport: 10,000 in the period + 90,000 over the months; food 28,000 + 28,000; health 5,000.
    // September is outside the six months, other currencies count nowhere.
    EXPECT_EQ(data.ranking, (QStringList{"transport", "food", "health"}));
    // Items count only the period. Food is 30,000 minus the 2,000 refund, which makes 28,000, and
    // it comes ahead of transport's 10,000 because it is larger.
    EXPECT_EQ(data.items, (QList<CategoryAmount>{{"food", 28000}, {"transport", 10000}}));
    ASSERT_EQ(data.series.size(), 3);
    // The first series is transport. Its 80,000 falls in January, at index 3, and its 10,000 in
    // March, at index 5.
    EXPECT_EQ(data.series[0].months, (QList<qint64>{0, 0, 0, 80000, 0, 10000}));
    EXPECT_EQ(data.series[2].total, 5000);

    // Hiding food and health removes them from the items and series while all three chips stay
    // ranked.
    const ExplorerData hidden = ledger.build({"food", "health"});
    EXPECT_EQ(hidden.ranking.size(), 3) << "hidden categories keep their chips";
    EXPECT_EQ(hidden.items, (QList<CategoryAmount>{{"transport", 10000}}));
    ASSERT_EQ(hidden.series.size(), 1);
    EXPECT_EQ(hidden.series[0].categoryId, "transport");
}

TEST(ExplorerRules, ReadoutNamesTheSelectionWithItsShareOrItsMonths)
{
    // The shares are of the period's 38,000: transport has 10,000, which is 26.3%, and food has
    // 28,000, which is 73.7%. Pie and bar indices follow the items (food, transport). Line indices
    // follow the series, where transport is first with 90,000 over the six months. An index past
    // the end is read out as if nothing were selected.
    const ExplorerData data = ExplorerLedger().build();
    using ExplorerRules::readout;
    const struct
    {
        const char *name;
        ExplorerKind kind;
        bool threeD;
        ExplorerSelection selection;
        const char *hint;
        const char *categoryId;
        const char *detail;
    } cases[] = {
        {"nothing", ExplorerKind::pie, false, {}, "Tap to select", "", ""},
        {"nothing in 3D", ExplorerKind::bar, true, {}, "Tap to select · drag to rotate", "", ""},
        {"a slice", ExplorerKind::pie, false, {1, -1}, "", "transport", "₹100.00 · 26.3%"},
        {"a bar", ExplorerKind::bar, true, {0, -1}, "", "food", "₹280.00 · 73.7%"},
        {"a series", ExplorerKind::line, false, {0, -1}, "", "transport", "6 months · ₹900.00"},
        {"a month of it", ExplorerKind::line, true, {0, 3}, "", "transport", "Jan 2025 · ₹800.00"},
        {"a selection gone", ExplorerKind::pie, false, {5, -1}, "Tap to select", "", ""},
    };
    for (const auto &c : cases) {
        const ExplorerRules::Readout r = readout(data, c.kind, c.threeD, c.selection, QStringLiteral("INR"));
        EXPECT_EQ(r.hint, QString::fromUtf8(c.hint)) << c.name;
        EXPECT_EQ(r.categoryId, QString::fromUtf8(c.categoryId)) << c.name;
        EXPECT_EQ(r.detail, QString::fromUtf8(c.detail)) << c.name;
    }
}
