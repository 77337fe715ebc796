// SPDX-License-Identifier: GPL-3.0-or-later
// The dashboard's figures: the greeting's hours and first name, the hero card with refunds
// beyond spending and with investments, the glance tiles' periods across a week and a year
// boundary, the wide layout's threshold and the move to a new day while open.
#include "features/home/home_model.h"
#include "features/home/home_texts.h"
#include "ledger_fixtures.h"
#include "overview_prefs/glance_prefs.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using Fixtures::local;

// Hours 0 to 11 greet the morning, 12 to 16 the afternoon and 17 to 23 the evening; the name is
// trimmed and only its first word kept, and a blank name drops the comma and name.
TEST(HomeTexts, GreetingFollowsTheHourAndTheFirstName)
{
    struct Case
    {
        int hour;
        const char *name;
        const char *greeting;
    };
    const Case cases[] = {
        {0, "Asha", "Good morning, Asha"},
        {11, "  Asha Rao  ", "Good morning, Asha"},
        {12, "  Asha Rao ", "Good afternoon, Asha"},
        {16, "Asha Rao", "Good afternoon, Asha"},
        {17, "Asha Rao", "Good evening, Asha"},
        {23, "", "Good evening"},
        {9, "   ", "Good morning"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HomeTexts::greeting(c.hour, QString::fromLatin1(c.name)), QString::fromLatin1(c.greeting)) << c.hour;
    // The wallet name is followed by " dashboard"; no name gives an empty line.
    EXPECT_EQ(HomeTexts::walletLine(QStringLiteral("Personal")), QStringLiteral("Personal dashboard"));
    EXPECT_TRUE(HomeTexts::walletLine({}).isEmpty());
}

TEST(HomeTexts, GradientsCycleByColourIndexNeverNegative)
{
    EXPECT_EQ(HomeTexts::heroGradient(0).first, QColor(0x1D4ED8));
    EXPECT_EQ(HomeTexts::heroGradient(7).second, QColor(0x1E293B));
    // 9 gives the same gradient as 1 and -1 the same as 7, so indices wrap around and never go
    // negative.
    EXPECT_EQ(HomeTexts::heroGradient(9), HomeTexts::heroGradient(1));
    EXPECT_EQ(HomeTexts::heroGradient(-1), HomeTexts::heroGradient(7));
}

TEST(HomeTexts, DueLabelAndWideLayout)
{
    const QDate date(2025, 12, 23);
    // Negative days read late, 0 today, up to 7 a count of days, and beyond 7 the month and day of
    // the given date.
    EXPECT_EQ(HomeTexts::dueLabel(-1, date), QStringLiteral("late"));
    EXPECT_EQ(HomeTexts::dueLabel(0, date), QStringLiteral("today"));
    EXPECT_EQ(HomeTexts::dueLabel(7, date), QStringLiteral("in 7 d"));
    EXPECT_EQ(HomeTexts::dueLabel(8, date), QStringLiteral("Dec 23"));
    // The wide layout starts at a width of 820 and never applies when the second argument is
    // false, whatever the width.
    EXPECT_FALSE(HomeTexts::wideLayout(819, true));
    EXPECT_TRUE(HomeTexts::wideLayout(820, true));
    EXPECT_FALSE(HomeTexts::wideLayout(1600, false)) << "an empty wallet keeps one column";
}

TEST(GlanceTileInfo, PeriodsAcrossAWeekAndAYearBoundary)
{
    // Thursday 1 January 2026: yesterday is the last day of the old year, alone.
    const QDateTime newYear(QDate(2026, 1, 1), QTime(9, 0));
    // Yesterday is a custom one-day period, so on a year's first day it covers only the old year's
    // last day.
    const PeriodSelection yesterday = GlanceTileInfo::period(GlanceTile::yesterday, newYear.date());
    EXPECT_TRUE(yesterday.isCustom());
    EXPECT_EQ(yesterday.firstDay(), QDate(2025, 12, 31));
    EXPECT_EQ(yesterday.lastDay(), QDate(2025, 12, 31));
    EXPECT_EQ(GlanceTileInfo::period(GlanceTile::year, newYear.date()).range(newYear).start().date(),
              QDate(2026, 1, 1));
    // This week started in the old year (weeks start on Monday 29 December).
    EXPECT_EQ(GlanceTileInfo::period(GlanceTile::week, newYear.date()).range(newYear).start().date(),
              QDate(2025, 12, 29));
    // Monday 2 March 2026: yesterday is Sunday 1 March, in the week before.
    const PeriodSelection sunday = GlanceTileInfo::period(GlanceTile::yesterday, QDate(2026, 3, 2));
    EXPECT_EQ(sunday.firstDay(), QDate(2026, 3, 1));
    // Today's tile uses the ready-made today period, equal to it by value.
    EXPECT_EQ(GlanceTileInfo::period(GlanceTile::today, QDate(2026, 3, 2)), PeriodSelection(ReportPeriod::today));
}

namespace {

// A wallet on Thursday 1 January 2026 at 09:00 with spending across the turn of the year.
class HomeModelTest : public ::testing::Test
{
protected:
    HomeModelTest() : ledger(local(2026, 1, 1, 9))
    {
        wallet = ledger.store->addWallet(QStringLiteral("INR"), QStringLiteral("Personal")).id;
    }

    // Defaults to a food expense, the plain spending case.
    void add(qint64 amount, Instant at, TransactionType type = TransactionType::expense,
             const char *category = "food")
    {
        ledger.store->addTransaction(Fixtures::transaction(wallet, amount, at, type, QString::fromLatin1(category)));
    }

    // Amounts are read with toReal and cut to whole minor units; a missing key reads as 0.
    qint64 minor(const QVariantMap &map, const char *key) const { return qint64(map.value(QLatin1String(key)).toReal()); }

    // Finds a tile by its enum value; a hidden tile gives an empty map, whose amounts then read as
    // 0.
    QVariantMap tile(HomeModel &model, GlanceTile which) const
    {
        for (const QVariant &t : model.tiles()) {
            if (t.toMap().value(u"tile"_qs).toInt() == int(which))
                return t.toMap();
        }
        return {};
    }

    Fixtures::Ledger ledger;
    QString wallet;
};

} // namespace

TEST_F(HomeModelTest, HeroWithRefundsBeyondSpendingAndInvestments)
{
    add(100000, local(2026, 1, 1, 8), TransactionType::income, "salary");
    add(20000, local(2026, 1, 1, 8));
    add(50000, local(2026, 1, 1, 8, 30), TransactionType::refund);
    add(30000, local(2026, 1, 1, 8, 45), TransactionType::expense, "investments");
    // The model is made after the transactions, so its first read already sees all four.
    HomeModel model;
    model.setStore(ledger.store.get());

    const QVariantMap hero = model.hero();
    // Spending net of refunds is 20000 - 50000 = -30000; the investments expense counts as
    // invested, not spent; net is 100000 income + 50000 refund - 20000 - 30000 = 100000.
    EXPECT_EQ(minor(hero, "income"), 100000);
    EXPECT_EQ(minor(hero, "spentNet"), -30000) << "refunds beyond spending leave spent (net) below zero";
    EXPECT_EQ(minor(hero, "invested"), 30000);
    EXPECT_EQ(minor(hero, "net"), 100000 + 50000 - 20000 - 30000);
    EXPECT_EQ(hero.value(u"status"_qs).toString(), QStringLiteral("Saving · 4 transactions"));
    EXPECT_EQ(hero.value(u"title"_qs).toString(), QStringLiteral("Net cash flow · This month"));
    EXPECT_EQ(hero.value(u"spark"_qs).toList().size(), 6);
    EXPECT_FALSE(model.empty());

    // The spies start after the first reads, so only the period change is counted.
    QSignalSpy hero2(&model, &HomeModel::heroChanged);
    QSignalSpy trend(&model, &HomeModel::trendChanged);
    model.setPeriod(PeriodSelection(ReportPeriod::today));
    EXPECT_EQ(hero2.size(), 1) << "the hero shows the new period";
    EXPECT_EQ(trend.size(), 0) << "the trend does not depend on the period";
}

TEST_F(HomeModelTest, TilesTotalTheirPeriodsInTileOrder)
{
    add(1000, local(2025, 12, 31, 23));  // yesterday, the old year
    add(2000, local(2025, 12, 29, 10));  // Monday, this week
    add(4000, local(2026, 1, 1, 8));     // today
    add(8000, local(2025, 12, 28, 10));  // Sunday, the week before
    HomeModel model;
    GlancePrefs prefs(nullptr);
    model.setGlancePrefs(&prefs);
    model.setStore(ledger.store.get());
    ASSERT_EQ(model.tiles().size(), 4) << "yesterday starts hidden";

    // Showing yesterday through the prefs adds its tile to the model at once.
    prefs.setShown(GlanceTile::yesterday, true);
    EXPECT_EQ(model.tiles().size(), 5);
    EXPECT_EQ(minor(tile(model, GlanceTile::today), "amount"), 4000);
    EXPECT_EQ(minor(tile(model, GlanceTile::yesterday), "amount"), 1000);
    EXPECT_EQ(tile(model, GlanceTile::yesterday).value(u"count"_qs).toString(), QStringLiteral("1 transaction"));
    // The week runs from Monday, so it holds 2000 + 1000 + 4000 = 7000 and leaves out Sunday's
    // 8000; month and year start today, so both are 4000.
    EXPECT_EQ(minor(tile(model, GlanceTile::week), "amount"), 7000);
    EXPECT_EQ(minor(tile(model, GlanceTile::month), "amount"), 4000);
    EXPECT_EQ(minor(tile(model, GlanceTile::year), "amount"), 4000);

    // Hidden in any order, shown again in tile order.
    for (const GlanceTile t : {GlanceTile::year, GlanceTile::today, GlanceTile::week, GlanceTile::yesterday, GlanceTile::month})
        model.setTileShown(int(t), false);
    EXPECT_TRUE(model.tiles().isEmpty());
    for (const GlanceTile t : {GlanceTile::month, GlanceTile::today, GlanceTile::year})
        model.setTileShown(int(t), true);
    QList<int> order;
    for (const QVariant &t : model.tiles())
        order << t.toMap().value(u"tile"_qs).toInt();
    EXPECT_EQ(order, (QList<int>{int(GlanceTile::today), int(GlanceTile::month), int(GlanceTile::year)}));
}

TEST_F(HomeModelTest, MovesToTheNewDayWhileOpen)
{
    // The clock is set ten minutes before midnight on a year's last day before the model is made,
    // so the model starts on that day.
    ledger.clock.set(local(2025, 12, 31, 23, 50));
    add(4000, local(2025, 12, 31, 12));
    HomeModel model;
    model.setStore(ledger.store.get());
    EXPECT_EQ(model.today(), QDate(2025, 12, 31));
    EXPECT_EQ(minor(tile(model, GlanceTile::today), "amount"), 4000);
    EXPECT_TRUE(model.greeting().value(u"text"_qs).toString().startsWith(u"Good evening"));

    QSignalSpy greeting(&model, &HomeModel::greetingChanged);
    model.checkDay();
    EXPECT_EQ(greeting.size(), 0) << "the same day: nothing to do";

    // Moving the clock into the new year changes the greeting once, to morning at 07:05; the 4000
    // spent is now yesterday, so today's and the year's tiles fall to 0, and yesterday's period
    // points to the old year's last day.
    ledger.clock.set(local(2026, 1, 1, 7, 5));
    model.checkDay();
    EXPECT_EQ(model.today(), QDate(2026, 1, 1));
    EXPECT_EQ(greeting.size(), 1);
    EXPECT_TRUE(model.greeting().value(u"text"_qs).toString().startsWith(u"Good morning"));
    EXPECT_EQ(minor(tile(model, GlanceTile::today), "amount"), 0);
    EXPECT_EQ(minor(tile(model, GlanceTile::year), "amount"), 0) << "a new year";
    EXPECT_EQ(model.tilePeriod(int(GlanceTile::yesterday)).firstDay(), QDate(2025, 12, 31));
}
