// SPDX-License-Identifier: GPL-3.0-or-later
#include "categories/categories.h"
#include "categories/goal_icons.h"

#include <QSet>

#include <limits>

#include <gtest/gtest.h>

namespace {

// Collects the ids in list order so whole slices of the catalogue can be compared in one check.
QStringList idsOf(const QList<Category> &list)
{
    QStringList ids;
    for (const Category &c : list)
        ids.append(c.id);
    return ids;
}

// The catalogue holds 29 entries: 26 spending categories ending with other, then the three income
// ones. Ids and icons are all distinct, every label is set, and no colour exceeds 0xFFFFFF.
TEST(Categories, FullListIsTheCatalogueInOrder)
{
    const QList<Category> &all = Categories::all();
    ASSERT_EQ(all.size(), 29);
    EXPECT_EQ(all.first().id, u"food");
    EXPECT_EQ(all[25].id, u"other");
    EXPECT_EQ(idsOf(all.mid(26)), (QStringList{u"salary"_qs, u"freelance"_qs, u"interest"_qs}));

    QSet<QString> ids, icons;
    for (const Category &c : all) {
        ids.insert(c.id);
        icons.insert(c.icon);
        EXPECT_FALSE(c.label.isEmpty()) << c.id.toStdString();
        EXPECT_LE(c.color, 0xFFFFFFu) << c.id.toStdString();
    }
    EXPECT_EQ(ids.size(), 29);
    EXPECT_EQ(icons.size(), 29) << "every category needs its own glyph";
}

// spending() is exactly the first 26 entries in catalogue order, and isIncome is set on precisely
// the last three.
TEST(Categories, SpendingListIsEverythingButIncome)
{
    const QList<Category> &spending = Categories::spending();
    EXPECT_EQ(spending, Categories::all().first(26));
    for (const Category &c : spending)
        EXPECT_FALSE(c.isIncome) << c.id.toStdString();
    for (const Category &c : Categories::all().mid(26))
        EXPECT_TRUE(c.isIncome) << c.id.toStdString();
}

// isInvestment is true for exactly one entry. That entry also sets mirrorsInRtl.
TEST(Categories, OnlyInvestmentsCountsAsInvested)
{
    for (const Category &c : Categories::all())
        EXPECT_EQ(c.isInvestment, c.id == u"investments") << c.id.toStdString();
    EXPECT_TRUE(Categories::byId(u"investments").mirrorsInRtl);
}

// The lookup matches ids exactly. Unknown ids, legacy ids, the empty id and wrong-case ids all
// resolve to the Other entry with its label and colour.
TEST(Categories, ByIdFallsBackToOther)
{
    const Category &food = Categories::byId(u"food");
    EXPECT_EQ(food.label, u"Food & dining");
    EXPECT_EQ(food.icon, u"restaurant");
    EXPECT_EQ(food.color, 0xF59E0Bu);

    const Category &interest = Categories::byId(u"interest");
    EXPECT_EQ(interest.label, u"Interest & dividends");

    // The legacy mapping belongs to record reading, not to the lookup.
    for (const QStringView unknown : {u"nope", u"other_income", u"", u"FOOD"}) {
        const Category &c = Categories::byId(unknown);
        EXPECT_EQ(c.label, u"Other") << unknown.toString().toStdString();
        EXPECT_EQ(c.color, 0x94A3B8u);
    }
}

// Only the two legacy ids are renamed. Any other id, known or not, comes back unchanged.
TEST(Categories, CurrentIdMapsLegacyIds)
{
    EXPECT_EQ(Categories::currentId(u"other_income"_qs), u"other");
    EXPECT_EQ(Categories::currentId(u"investment_income"_qs), u"investments");
    EXPECT_EQ(Categories::currentId(u"food"_qs), u"food");
    EXPECT_EQ(Categories::currentId(u"whatever"_qs), u"whatever");
}

// All 29 entries are sorted case-insensitively by label, except Other, which goes last; the loop
// stops before it. Repeated calls return the same object, checked by address.
TEST(Categories, ForPickingSortsByLabelWithOtherLast)
{
    const QList<Category> &picking = Categories::forPicking();
    ASSERT_EQ(picking.size(), 29);
    EXPECT_EQ(picking[0].label, u"Bills & recharges");
    EXPECT_EQ(picking[1].label, u"Books");
    EXPECT_EQ(picking.last().label, u"Other");
    for (qsizetype i = 1; i + 1 < picking.size(); ++i)
        EXPECT_LT(picking[i - 1].label.toLower(), picking[i].label.toLower());
    EXPECT_EQ(&Categories::forPicking(), &picking) << "built once";
}

// Income categories fit income only, and spending ones fit expense and refund. investments and
// other fit all three types, and unknown ids fit none. So five catalogue entries fit income: three
// income categories plus investments and other.
TEST(Categories, FitRule)
{
    struct Case
    {
        const char16_t *id;
        bool expense, income, refund;
    };
    const Case cases[] = {
        {u"food", true, false, true},
        {u"gifts", true, false, true},
        {u"salary", false, true, false},
        {u"freelance", false, true, false},
        {u"interest", false, true, false},
        {u"investments", true, true, true},
        {u"other", true, true, true},
        // Not in the catalogue: never fits, so callers replace it instead of keeping it.
        {u"no_such", false, false, false},
    };
    for (const Case &c : cases) {
        const QStringView id(c.id);
        EXPECT_EQ(Categories::fits(id, TransactionType::expense), c.expense) << id.toString().toStdString();
        EXPECT_EQ(Categories::fits(id, TransactionType::income), c.income) << id.toString().toStdString();
        EXPECT_EQ(Categories::fits(id, TransactionType::refund), c.refund) << id.toString().toStdString();
    }

    int incomeFits = 0;
    for (const Category &c : Categories::all())
        incomeFits += Categories::fits(c.id, TransactionType::income) ? 1 : 0;
    EXPECT_EQ(incomeFits, 5);
}

// Each type's default category must pass the fit rule for that type.
TEST(Categories, DefaultFitsItsType)
{
    EXPECT_EQ(Categories::defaultFor(TransactionType::income), u"salary");
    EXPECT_EQ(Categories::defaultFor(TransactionType::expense), u"food");
    EXPECT_EQ(Categories::defaultFor(TransactionType::refund), u"food");
    for (const TransactionType t : {TransactionType::expense, TransactionType::income, TransactionType::refund})
        EXPECT_TRUE(Categories::fits(Categories::defaultFor(t), t));
}

// Indexes are clamped into 0..9 for both icon and label: 12 gives the last icon, while -1 and the
// qint64 minimum give the first.
TEST(GoalIcons, IndexIsClamped)
{
    ASSERT_EQ(GoalIcons::all().size(), 10);
    EXPECT_EQ(GoalIcons::of(0), u"savings");
    EXPECT_EQ(GoalIcons::of(2), u"health_and_safety");
    EXPECT_EQ(GoalIcons::of(9), u"child_friendly");
    EXPECT_EQ(GoalIcons::of(12), u"child_friendly");
    EXPECT_EQ(GoalIcons::label(12), u"Family");
    EXPECT_EQ(GoalIcons::of(-1), u"savings");
    EXPECT_EQ(GoalIcons::label(-1), u"Savings");
    EXPECT_EQ(GoalIcons::of(std::numeric_limits<qint64>::min()), u"savings");
}

} // namespace
