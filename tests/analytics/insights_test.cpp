// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/insights.h"

#include "ledger_fixtures.h"
#include "periods_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// Readable insights in failure messages.
void PrintTo(const Insight &i, std::ostream *os)
{
    *os << '{' << i.icon.toStdString() << ", \"" << i.text.toStdString() << "\", tone " << int(i.tone) << '}';
}

namespace {

using Fixtures::local;
constexpr auto expense = TransactionType::expense;
constexpr auto income = TransactionType::income;
constexpr auto refund = TransactionType::refund;

using PeriodsTest::at;

// March 2025 (31 days) after February (28 days); amounts in paise.
class InsightsTest : public ::testing::Test
{
protected:
    // Adds one transaction in wallet "w", an INR food expense unless told otherwise; the merchant
    // is set after the fixture call, which is not given one here.
    void add(qint64 amount, Instant when, TransactionType type = expense,
        const QString &category = QStringLiteral("food"), const QString &merchant = QString(),
        const QString &currency = QStringLiteral("INR"))
    {
        Transaction t = Fixtures::transaction(QStringLiteral("w"), amount, when, type, category, currency);
        t.merchant = merchant;
        list.append(t);
    }
    // Evaluates the whole list with INR as the reporting currency at the given now, so one ledger
    // can be checked on several days.
    [[nodiscard]] QList<Insight> build(const QDateTime &now) const
    {
        return buildInsights(QStringLiteral("INR"), now, TransactionView::of(list));
    }
    // The insight whose icon is `icon`, or an empty one.
    [[nodiscard]] Insight find(const QList<Insight> &insights, const QString &icon) const
    {
        // Takes the first match; the default Insight returned when none matches has empty text,
        // which tests compare with QString() to mean absent.
        const auto it
            = std::find_if(insights.begin(), insights.end(), [&](const Insight &i) { return i.icon == icon; });
        return it == insights.end() ? Insight{} : *it;
    }
    [[nodiscard]] QStringList texts(const QList<Insight> &insights) const
    {
        QStringList out;
        for (const Insight &i : insights)
            out.append(i.text);
        return out;
    }

    // Ledger built up by add and read afresh by each build.
    QList<Transaction> list;
};

TEST_F(InsightsTest, PaceWaitsForTheThirdDay)
{
    // One March expense and a larger February one, so a pace comparison has a previous month to
    // use.
    add(100000, local(2025, 3, 1, 8));
    add(300000, local(2025, 2, 10));
    for (const int day : {1, 2}) {
        for (const Insight &i : build(at(2025, 3, day)))
            EXPECT_FALSE(i.text.contains(QStringLiteral("pace")) || i.text.contains(QStringLiteral("on track"))) << day;
    }
    // On the 3rd the pace insight appears and must be the first one in the list.
    const QList<Insight> third = build(at(2025, 3, 3));
    ASSERT_FALSE(third.isEmpty());
    EXPECT_TRUE(third.first().text.startsWith(QStringLiteral("At this pace"))) << third.first().text.toStdString();
}

// One table row: day is the day of March used as now, amounts are in paise, and a lastMonth of 0
// adds no February expense.
struct PaceCase
{
    int day;
    qint64 spentNow;
    qint64 lastMonth;
    const char *text;
    const char *icon;
    InsightTone tone;
};

class InsightsPace : public InsightsTest, public ::testing::WithParamInterface<PaceCase>
{ };

TEST_P(InsightsPace, ComparesTheProjectionWithLastMonth)
{
    const PaceCase c = GetParam();
    add(c.spentNow, local(2025, 3, 1, 8));
    if (c.lastMonth > 0)
        add(c.lastMonth, local(2025, 2, 27));
    // A February income; the row with no comparison shows it is not taken as last month's
    // spending.
    add(50000, local(2025, 2, 10), income, QStringLiteral("salary"));
    const QList<Insight> insights = build(at(2025, 3, c.day));
    ASSERT_FALSE(insights.isEmpty());
    // Icon, text and tone are all checked, since the icon and tone change with the direction of
    // the comparison.
    EXPECT_EQ(insights.first(), (Insight{QString::fromLatin1(c.icon), QString::fromUtf8(c.text), c.tone}));
}

// Worked: ₹1,000 over 10 days projects to 100000 / 10 × 31 = 310000 paise, ₹3.1K. Against ₹2K that
// is 55% more (warning); against ₹4K it is 22.5% less, shown as 23 (good, thumb_up); against ₹3K
// the 3.3% gap reads as the same. On day 31 the projection is the spending: 209000 is 4.5% over
// 200000 and is reported, while 208999 is about 4.4995% and reads as the same.
INSTANTIATE_TEST_SUITE_P(Cases, InsightsPace,
    ::testing::Values(
        PaceCase{10, 100000, 0, "At this pace you'll spend about ₹3.1K this month.", "speed", InsightTone::info},
        PaceCase{10, 100000, 300000, "You're on track to spend about the same as last month (₹3K).", "speed",
            InsightTone::info},
        PaceCase{10, 100000, 200000,
            "At this pace you'll spend about ₹3.1K this month, 55% more than last month (₹2K).", "speed",
            InsightTone::warning},
        PaceCase{10, 100000, 400000,
            "At this pace you'll spend about ₹3.1K this month, 23% less than last month (₹4K).", "thumb_up",
            InsightTone::good},
        // On the last day the projection is the spending itself: 4.5 % rounds to 5.
        PaceCase{31, 209000, 200000,
            "At this pace you'll spend about ₹2.09K this month, 5% more than last month (₹2K).", "speed",
            InsightTone::warning},
        PaceCase{31, 208999, 200000, "You're on track to spend about the same as last month (₹2K).", "speed",
            InsightTone::info}));

// One table row: category ids with paise amounts, placed on the 5th of February and of March.
struct MoverCase
{
    const char *name;
    QList<std::pair<const char *, qint64>> before; // on 5 February
    QList<std::pair<const char *, qint64>> now; // on 5 March
    QStringList texts; // the category insights expected, in order
};

class InsightsMovers : public InsightsTest, public ::testing::WithParamInterface<MoverCase>
{ };

TEST_P(InsightsMovers, ReportTheBiggestRiseAndFallOnTheSameDays)
{
    const MoverCase c = GetParam();
    for (const auto &[category, amount] : c.before)
        add(amount, local(2025, 2, 5), expense, QString::fromLatin1(category));
    for (const auto &[category, amount] : c.now)
        add(amount, local(2025, 3, 5), expense, QString::fromLatin1(category));
    // Outside the same days of February: never compared.
    add(900000, local(2025, 2, 20), expense, QStringLiteral("transport"));

    QStringList movers;
    for (const Insight &i : build(at(2025, 3, 10))) {
        // Movers are picked out by their shared phrase; their order in the list is checked as
        // well.
        if (i.text.contains(QStringLiteral(" on the same days last month")))
            movers.append(i.text);
    }
    EXPECT_EQ(movers, c.texts) << c.name;
}

// Worked: food going from ₹100 to ₹200 is up ₹100 with ₹200 so far; transport going from ₹300 to
// ₹50 is down ₹250; shopping, absent in February, is never the rise. A groceries rise of ₹3 beside
// ₹513 of spending is too small. No row expects more than one rise and one fall.
INSTANTIATE_TEST_SUITE_P(Cases, InsightsMovers,
    ::testing::Values(MoverCase{"up and down", {{"food", 10000}, {"transport", 30000}},
                          {{"food", 20000}, {"transport", 5000}, {"shopping", 40000}},
                          {QStringLiteral("Food & dining is up ₹100 on the same days last month (₹200 so far)."),
                              QStringLiteral("Nice: Transport is down ₹250 on the same days last month.")}},
        // Shopping is new this month: never "up", however large.
        MoverCase{"new category is never up", {{"food", 50000}}, {{"food", 50000}, {"shopping", 90000}}, {}},
        // Groceries rose by 30 %, but by less than a tenth of the month's spending.
        MoverCase{
            "small rise ignored", {{"groceries", 1000}, {"food", 50000}}, {{"groceries", 1300}, {"food", 50000}}, {}},
        // Only rises: nothing is reported as down.
        MoverCase{"no fall, no down", {{"food", 10000}, {"groceries", 10000}}, {{"food", 30000}, {"groceries", 20000}},
            {QStringLiteral("Food & dining is up ₹200 on the same days last month (₹300 so far).")}},
        // A category that stopped altogether is the fall.
        MoverCase{"stopped category is down", {{"food", 10000}, {"books", 20000}}, {{"food", 11000}},
            {QStringLiteral("Nice: Books is down ₹200 on the same days last month.")}}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.name);
        // Commas are not allowed in gtest names either, so they are replaced too.
        name.replace(u' ', u'_').replace(u',', u'_');
        return name.toStdString();
    });

// One table row: each spending day gets a ₹10 expense at 09:00, and text is the single expected
// no-spend or streak message.
struct NoSpendCase
{
    const char *name;
    int today; // day of March
    QList<int> spendDays;
    const char *text; // nullptr: nothing about no-spend days
};

class InsightsNoSpend : public InsightsTest, public ::testing::WithParamInterface<NoSpendCase>
{ };

TEST_P(InsightsNoSpend, CountsDaysWithoutSpending)
{
    const NoSpendCase c = GetParam();
    for (const int day : c.spendDays)
        add(1000, local(2025, 3, day, 9));
    // Neither a balanced refund nor an investment makes a day a spending day.
    add(500, local(2025, 3, 2, 9));
    add(500, local(2025, 3, 2, 10), refund);
    add(90000, local(2025, 3, 2, 11), expense, QStringLiteral("investments"));

    QStringList found;
    // Now is 20:00 on the given day of March.
    for (const Insight &i : build(at(2025, 3, c.today, 20))) {
        // Keeps good-toned texts that mention spending, leaving out the thumb_up pace insight,
        // which is good-toned too.
        if (i.text.contains(QStringLiteral("spend")) && i.tone == InsightTone::good
            && i.icon != QStringLiteral("thumb_up"))
            found.append(i.text);
    }
    EXPECT_EQ(found, c.text ? QStringList{QString::fromLatin1(c.text)} : QStringList{}) << c.name;
}

// Worked: on day 4 with spending on the 1st and 4th, the two free days are not yet reported, while
// on day 5 with spending on the 1st, 4th and 5th the same two are. With spending on the 1st and
// 3rd, the 4th and 5th are a streak of 2 counting today, and only the streak is reported; with no
// spending at all, days 1 to 3 are a streak of 3.
INSTANTIATE_TEST_SUITE_P(Cases, InsightsNoSpend,
    ::testing::Values(NoSpendCase{"day 4 with spending today", 4, {1, 4}, nullptr},
        NoSpendCase{"day 5 with spending today", 5, {1, 4, 5}, "2 no-spend days so far this month."},
        NoSpendCase{"one free day", 5, {1, 3, 4, 5}, "1 no-spend day so far this month."},
        NoSpendCase{"streak including today", 5, {1, 3}, "2 days in a row without spending. Keep it going!"},
        NoSpendCase{"streak of the whole month", 3, {}, "3 days in a row without spending. Keep it going!"},
        NoSpendCase{"every day spent", 5, {1, 2, 3, 4, 5}, nullptr}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.name);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST_F(InsightsTest, NoSpendDaysNeedATransactionThisMonth)
{
    add(1000, local(2025, 2, 25));
    // With only a February expense, the March report holds no insight at all, not even a no-spend
    // streak.
    EXPECT_TRUE(build(at(2025, 3, 20)).isEmpty());
}

TEST_F(InsightsTest, MostFrequentMerchantNeedsThreeVisits)
{
    // Merchants are matched trimmed and without regard to case, so " Zepto " and "ZEPTO" are one
    // merchant.
    add(1000, local(2025, 3, 2), expense, QStringLiteral("food"), QStringLiteral(" Zepto "));
    add(2000, local(2025, 3, 3), expense, QStringLiteral("groceries"), QStringLiteral("ZEPTO"));
    // The refund, the investment, the USD expense, the February one and the one after now are all
    // left out of the visit count, which stays at 2 for Zepto and for Swiggy.
    add(500, local(2025, 3, 4), refund, QStringLiteral("groceries"), QStringLiteral("zepto"));
    add(9000, local(2025, 3, 4), expense, QStringLiteral("investments"), QStringLiteral("zepto"));
    add(9000, local(2025, 3, 4), expense, QStringLiteral("food"), QStringLiteral("zepto"), QStringLiteral("USD"));
    add(9000, local(2025, 2, 28), expense, QStringLiteral("food"), QStringLiteral("zepto"));
    add(9000, local(2025, 3, 11), expense, QStringLiteral("food"), QStringLiteral("zepto")); // tomorrow
    for (int i = 0; i < 2; ++i)
        add(1000, local(2025, 3, 5), expense, QStringLiteral("food"), QStringLiteral("Swiggy"));
    // A merchant made only of blanks counts as no merchant.
    add(1000, local(2025, 3, 5), expense, QStringLiteral("food"), QStringLiteral("   "));

    const QString storefront = QStringLiteral("storefront");
    EXPECT_EQ(find(build(at(2025, 3, 10)), storefront).text, QString());

    // Both merchants now reach three visits. The name shown is the first spelling, trimmed, and
    // the total is 1000 + 2000 + 3000 paise, ₹60, which the refund does not lower.
    add(3000, local(2025, 3, 6), expense, QStringLiteral("food"), QStringLiteral("zepto"));
    add(1000, local(2025, 3, 6), expense, QStringLiteral("food"), QStringLiteral("Swiggy"));
    // Three each: the first one seen wins.
    EXPECT_EQ(find(build(at(2025, 3, 10)), storefront),
        (Insight{storefront, QStringLiteral("Most frequent: Zepto, 3 times this month (₹60.0)."), InsightTone::info}));
}

TEST_F(InsightsTest, IncomeKeptFromTheTenthAndOverspendingAnyDay)
{
    // Worked: ₹1,000 income less ₹600 spent and ₹100 invested leaves ₹300, so 30% is kept;
    // investing counts against what is kept.
    add(100000, local(2025, 3, 1), income, QStringLiteral("salary"));
    add(60000, local(2025, 3, 1));
    add(10000, local(2025, 3, 1), expense, QStringLiteral("investments"));
    const QString savings = QStringLiteral("savings");
    // The savings insight is not shown before the 10th of the month.
    EXPECT_EQ(find(build(at(2025, 3, 9)), savings).text, QString());
    EXPECT_EQ(find(build(at(2025, 3, 10)), savings),
        (Insight{savings, QStringLiteral("You've kept 30% of this month's income so far."), InsightTone::good}));

    // Now ₹600 + ₹100 + ₹450 = ₹1,150 goes out against ₹1,000 in, and the overspending warning
    // shows as early as the 3rd.
    add(45000, local(2025, 3, 2), expense, QStringLiteral("investments"));
    EXPECT_EQ(find(build(at(2025, 3, 3)), QStringLiteral("warning")),
        (Insight{QStringLiteral("warning"),
            QStringLiteral("Spending and investing are ₹150 more than this month's income."), InsightTone::warning}));
}

TEST_F(InsightsTest, EachKindInItsOrderWithOtherCurrenciesLeftOut)
{
    add(100000, local(2025, 3, 1), income, QStringLiteral("salary"));
    add(999999, local(2025, 3, 2), expense, QStringLiteral("food"), QStringLiteral("X"), QStringLiteral("USD"));
    for (int day = 1; day <= 3; ++day)
        add(10000, local(2025, 3, day), expense, QStringLiteral("food"), QStringLiteral("Cafe"));
    add(60000, local(2025, 2, 5));
    // Worked: ₹300 spent by 12 March projects to 300 / 12 × 31 = ₹775, 29% above February's ₹600;
    // food is ₹300 against ₹600 on 5 February; the last spending was on the 3rd, so the 4th to the
    // 12th make 9 days; ₹1,000 income less ₹300 keeps 70%. The USD expense changes none of these.
    const QList<Insight> insights = build(at(2025, 3, 12));
    EXPECT_EQ(texts(insights),
        (QStringList{
            QStringLiteral("At this pace you'll spend about ₹775 this month, 29% more than last month (₹600)."),
            QStringLiteral("Nice: Food & dining is down ₹300 on the same days last month."),
            QStringLiteral("9 days in a row without spending. Keep it going!"),
            QStringLiteral("Most frequent: Cafe, 3 times this month (₹300)."),
            QStringLiteral("You've kept 70% of this month's income so far.")}));
}

TEST_F(InsightsTest, BadInputGivesNoInsights)
{
    add(1000, local(2025, 3, 1));
    // An invalid now, or the currency code passed on the next line, each yield an empty list
    // rather than partial insights.
    EXPECT_TRUE(build(QDateTime()).isEmpty());
    EXPECT_TRUE(buildInsights(QStringLiteral("XXX"), at(2025, 3, 10), TransactionView::of(list)).isEmpty());
}

} // namespace
