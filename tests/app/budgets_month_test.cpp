// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/budgets/budget_dialog_form.h"
#include "features/budgets/budget_month.h"
#include "features/budgets/budgets_month_model.h"
#include "ledger_fixtures.h"

#include <gtest/gtest.h>

namespace {

using Fixtures::local;

// A wallet in March 2025 with spending in food (900.00), transport (300.00, less a 100.00
// refund) and a 500.00 investment, and a food expense in February.
class BudgetsMonthTest : public ::testing::Test
{
protected:
    // Amounts are in minor units, so 90000 is ₹900.00. The first and last transactions use the
    // fixture's default type and category, and the tests read them as food spending.
    BudgetsMonthTest()
    {
        wallet = ledger.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
        ledger.store->addTransactions({
            Fixtures::transaction(wallet, 90000, local(2025, 3, 3)),
            Fixtures::transaction(wallet, 30000, local(2025, 3, 4), TransactionType::expense, QStringLiteral("transport")),
            Fixtures::transaction(wallet, 10000, local(2025, 3, 5), TransactionType::refund, QStringLiteral("transport")),
            Fixtures::transaction(wallet, 50000, local(2025, 3, 6), TransactionType::expense, QStringLiteral("investments")),
            Fixtures::transaction(wallet, 70000, local(2025, 2, 20)),
        });
    }

    // Writes a budget for the fixture's wallet. With no month it applies every month. A "yyyy-MM"
    // month limits it to that month. Setting the same key again replaces the limit, as the
    // over-total step below relies on.
    void budget(const QString &key, qint64 limit, std::optional<QString> month = std::nullopt)
    {
        Budget b;
        b.walletId = wallet;
        b.categoryId = key;
        b.monthlyLimitMinor = limit;
        b.currency = QStringLiteral("INR");
        b.month = month;
        ledger.store->setBudget(b);
    }

    // The shown month and today are passed separately. Building February with 15 March as today
    // therefore gives a past month, whose lines name that month.
    BudgetMonth march() const { return BudgetMonth::build(*ledger.store, QDate(2025, 3, 1), QDate(2025, 3, 15)); }

    // A missing card records a failure and returns a static default card. The returned reference
    // then never dangles, and the caller's expectation still runs.
    const BudgetMonth::Card &card(const BudgetMonth &m, const QString &id) const
    {
        for (const BudgetMonth::Card &c : m.cards) {
            if (c.categoryId == id)
                return c;
        }
        static const BudgetMonth::Card none;
        ADD_FAILURE() << "no card " << id.toStdString();
        return none;
    }

    Fixtures::Ledger ledger;
    QString wallet;
};

// With no budgets there is no total and no so-far card. Every category but investments still gets
// a card. A category with spending states the amount, and one without invites a limit.
TEST_F(BudgetsMonthTest, WithoutBudgetsEveryCardInvitesALimit)
{
    const BudgetMonth m = march();
    EXPECT_FALSE(m.hasTotal);
    EXPECT_FALSE(m.showSoFar);
    EXPECT_EQ(m.cards.size(), 25);
    for (const BudgetMonth::Card &c : m.cards)
        EXPECT_NE(c.categoryId, QStringLiteral("investments"));
    EXPECT_EQ(card(m, QStringLiteral("food")).line, QStringLiteral("₹900.00 spent · no limit set"));
    EXPECT_EQ(card(m, QStringLiteral("groceries")).line, QStringLiteral("No limit set · tap to add one"));
    EXPECT_EQ(card(m, QStringLiteral("food")).status, BudgetStatus::none);
}

TEST_F(BudgetsMonthTest, TotalOnlyCountsNetSpendingAndSaysWhatIsLeft)
{
    budget(QStringLiteral("total"), 200000);
    BudgetMonth m = march();
    ASSERT_TRUE(m.hasTotal);
    EXPECT_EQ(m.total.spentMinor, 110000); // 900 + 300 - 100; the investment is not spending
    EXPECT_EQ(m.total.status, BudgetStatus::none); // 55 %: the total has no half-way step
    // 2,000.00 limit minus 1,100.00 net spending leaves 900.00.
    EXPECT_EQ(m.totalLeftLine, QStringLiteral("₹900.00 left this month"));
    EXPECT_EQ(m.allocation, BudgetMonth::Allocation::none);
    EXPECT_EQ(m.allocationLine, QStringLiteral("No category budgets yet. They are optional."));
    EXPECT_FALSE(m.showSoFar);

    // A past month names itself; an overrun says by how much.
    m = BudgetMonth::build(*ledger.store, QDate(2025, 2, 1), QDate(2025, 3, 15));
    // February holds only the 700.00 expense, so 2,000.00 − 700.00 = 1,300.00 is left.
    EXPECT_EQ(m.totalLeftLine, QStringLiteral("₹1,300.00 left in February"));
    // Lowering the total to 1,000.00 against 1,100.00 spent gives 100.00 over.
    budget(QStringLiteral("total"), 100000);
    m = march();
    EXPECT_EQ(m.totalLeftLine, QStringLiteral("₹100.00 over the total"));
    EXPECT_EQ(m.total.status, BudgetStatus::over);
}

// With only category budgets, the so-far card adds what those categories spent. Food is 900 and
// transport is 300 − 100 = 200, so 1,100. Their limits add to 1,400.00, shown in short form. Food
// at 90 % is almost over, and transport at 200 of 400 is half used.
TEST_F(BudgetsMonthTest, CategoriesOnlyShowWhatTheBudgetedCategoriesSpent)
{
    budget(QStringLiteral("food"), 100000);
    budget(QStringLiteral("transport"), 40000);
    const BudgetMonth m = march();
    EXPECT_FALSE(m.hasTotal);
    ASSERT_TRUE(m.showSoFar);
    EXPECT_EQ(m.soFarSpentMinor, 110000);
    EXPECT_EQ(m.allocatedMinor, 140000);
    EXPECT_EQ(m.soFarOfLine, QStringLiteral("of ₹1.4K"));
    EXPECT_EQ(card(m, QStringLiteral("food")).line, QStringLiteral("₹900.00 of ₹1,000.00 · ₹100.00 left"));
    EXPECT_EQ(card(m, QStringLiteral("food")).status, BudgetStatus::almostOver);
    EXPECT_EQ(card(m, QStringLiteral("transport")).status, BudgetStatus::halfUsed);
}

// A total of 1,500 with food at 600 leaves 900 unallocated. Food spent 900 against its 600 limit,
// so it is 300 over.
TEST_F(BudgetsMonthTest, AllocationLineFollowsTheCategoryBudgets)
{
    budget(QStringLiteral("total"), 150000);
    budget(QStringLiteral("food"), 60000);
    BudgetMonth m = march();
    EXPECT_EQ(m.allocation, BudgetMonth::Allocation::given);
    EXPECT_EQ(m.allocationLine, QStringLiteral("₹600.00 given to categories · ₹900.00 not allocated"));
    EXPECT_EQ(card(m, QStringLiteral("food")).line, QStringLiteral("₹900.00 of ₹600.00 · ₹300.00 over"));

    // A month-only total below what the categories already have is warned about, not refused.
    budget(QStringLiteral("total"), 50000, QStringLiteral("2025-03"));
    m = march();
    EXPECT_TRUE(m.total.monthOnly);
    EXPECT_EQ(m.allocation, BudgetMonth::Allocation::overTotal);
    EXPECT_EQ(m.allocationLine,
              QStringLiteral("Category budgets add up to ₹600.00, more than the total. Lower some of them."));
}

// After setStore the model starts on 1 March 2025, the current month here. setMonth(20 January)
// followed by previousMonth lands on 1 December 2024, so months cross the year boundary and are
// kept as the first day.
TEST_F(BudgetsMonthTest, NavigatorCrossesYearsAndComesBack)
{
    BudgetsMonthModel model;
    model.setStore(ledger.store.get());
    EXPECT_EQ(model.month(), QDate(2025, 3, 1));
    EXPECT_TRUE(model.isCurrentMonth());
    model.setMonth(QDate(2025, 1, 20));
    model.previousMonth();
    EXPECT_EQ(model.month(), QDate(2024, 12, 1));
    EXPECT_EQ(model.monthTitle(), QStringLiteral("December 2024"));
    EXPECT_FALSE(model.isCurrentMonth());
    model.nextMonth();
    model.nextMonth();
    EXPECT_EQ(model.month(), QDate(2025, 2, 1));
    model.backToThisMonth();
    EXPECT_EQ(model.month(), QDate(2025, 3, 1));
    EXPECT_TRUE(model.isCurrentMonth());
}

TEST(BudgetGrid, ColumnsByWidth)
{
    // Each boundary is tested on both sides. Below 900 gives one column, 900 to 1299 gives two,
    // and 1300 and above gives three.
    const std::pair<qreal, int> cases[] = {{320, 1}, {899, 1}, {900, 2}, {1299, 2}, {1300, 3}, {2400, 3}};
    for (const auto &[width, columns] : cases)
        EXPECT_EQ(BudgetsMonthModel::columnsFor(width), columns) << width;
}

// --- the dialog ---

class BudgetDialogTest : public BudgetsMonthTest
{
protected:
    // The form reads and writes the same store that the month views are built from.
    BudgetDialogTest() { form.setStore(ledger.store.get()); }

    // start loads the scope of the budget in force, so setMonthOnly has to come after it. The
    // amount is then typed, and the result of save is returned.
    bool save(const QString &key, const QString &text, bool monthOnly = false)
    {
        form.start(key, QDate(2025, 3, 10));
        form.setMonthOnly(monthOnly);
        form.setAmountText(text);
        return form.save();
    }

    BudgetDialogForm form;
};

// With no total, start gives empty text in every-month scope. For food, the March-only 800
// outranks the every-month 1,500, and the labels follow the scope toggle. The total's help then
// states the 800.00 that categories already hold in March.
TEST_F(BudgetDialogTest, StartsFromTheBudgetInForce)
{
    form.start(QStringLiteral("total"), QDate(2025, 3, 10));
    EXPECT_EQ(form.title(), QStringLiteral("Total monthly budget"));
    EXPECT_EQ(form.amountText(), QString());
    EXPECT_FALSE(form.monthOnly());
    EXPECT_EQ(form.fieldHelp(), QStringLiteral("Category budgets are optional. If you add them later they can never "
                                               "add up to more than this. Leave empty to remove."));

    budget(QStringLiteral("food"), 150000);
    budget(QStringLiteral("food"), 80000, QStringLiteral("2025-03"));
    form.start(QStringLiteral("food"), QDate(2025, 3, 10));
    EXPECT_EQ(form.title(), QStringLiteral("Food & dining budget"));
    EXPECT_EQ(form.amountText(), QStringLiteral("800.00"));
    EXPECT_TRUE(form.monthOnly());
    EXPECT_EQ(form.monthOnlyLabel(), QStringLiteral("Only Mar 2025"));
    EXPECT_EQ(form.fieldLabel(), QStringLiteral("Limit for March"));
    form.setMonthOnly(false);
    EXPECT_EQ(form.fieldLabel(), QStringLiteral("Monthly limit"));
    EXPECT_EQ(form.fieldHelp(), QStringLiteral("Leave empty to remove"));

    form.start(QStringLiteral("total"), QDate(2025, 3, 10));
    EXPECT_EQ(form.fieldHelp(),
              QStringLiteral("At least ₹800.00, which your category budgets already add up to. Leave empty to remove."));
}

// With a total of 10,000 and food at 7,000, transport can take at most 3,000. A total of 6,000 is
// refused because categories already hold 7,000. Each refusal sets error and leaves the typed text
// in place.
TEST_F(BudgetDialogTest, RefusesWhatTheRulesRefuseAndKeepsTheText)
{
    struct Case
    {
        const char *key;
        const char *text;
        const char *error;
    };
    budget(QStringLiteral("total"), 1000000);
    budget(QStringLiteral("food"), 700000);
    const Case cases[] = {
        {"transport", "abc", "Enter a positive amount"},
        {"transport", "-5", "Enter a positive amount"},
        {"transport", "4000", "That would take the category budgets past your total budget of ₹10,000.00. You can "
                              "give this category up to ₹3,000.00."},
        {"total", "6000", "Your category budgets already add up to ₹7,000.00. Lower some of them first, or choose at "
                          "least that much."},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(save(QString::fromLatin1(c.key), QString::fromLatin1(c.text))) << c.text;
        EXPECT_EQ(form.error(), QString::fromUtf8(c.error)) << c.text;
        EXPECT_EQ(form.amountText(), QString::fromLatin1(c.text));
    }
    // Transport at 3,000 makes the categories equal the total exactly, so even 1 for groceries is
    // refused. The count shows that groceries was not stored.
    budget(QStringLiteral("transport"), 300000);
    EXPECT_FALSE(save(QStringLiteral("groceries"), QStringLiteral("1")));
    EXPECT_EQ(form.error(), QStringLiteral("Your total budget of ₹10,000.00 is already fully given to other categories."));
    EXPECT_EQ(ledger.store->budgetsIn(QDate(2025, 3, 1)).size(), 2);
}

TEST_F(BudgetDialogTest, ScopesSaveAndRemove)
{
    // The surrounding spaces are trimmed, and 1500 becomes 150000 minor units. With every-month
    // scope the budget is found in July too.
    EXPECT_TRUE(save(QStringLiteral("food"), QStringLiteral(" 1500 ")));
    ASSERT_TRUE(ledger.store->budgetForIn(QStringLiteral("food"), QDate(2025, 7, 1)));
    EXPECT_EQ(ledger.store->budgetForIn(QStringLiteral("food"), QDate(2025, 7, 1))->monthlyLimitMinor, 150000);

    // This month only: other months keep the every-month budget.
    EXPECT_TRUE(save(QStringLiteral("food"), QStringLiteral("800"), true));
    EXPECT_EQ(ledger.store->monthOnlyBudget(QStringLiteral("food"), QDate(2025, 3, 1))->monthlyLimitMinor, 80000);
    EXPECT_EQ(ledger.store->budgetForIn(QStringLiteral("food"), QDate(2025, 4, 1))->monthlyLimitMinor, 150000);

    // Saving every month drops this month's own budget.
    EXPECT_TRUE(save(QStringLiteral("food"), QStringLiteral("2000")));
    EXPECT_FALSE(ledger.store->monthOnlyBudget(QStringLiteral("food"), QDate(2025, 3, 1)));
    EXPECT_EQ(ledger.store->budgetForIn(QStringLiteral("food"), QDate(2025, 3, 1))->monthlyLimitMinor, 200000);

    // The same holds for a month-only total, which the store's month-only lookup does not cover.
    EXPECT_TRUE(save(QStringLiteral("total"), QStringLiteral("5000"), true));
    EXPECT_TRUE(ledger.store->totalBudgetIn(QDate(2025, 3, 1))->month.has_value());
    EXPECT_TRUE(save(QStringLiteral("total"), QStringLiteral("6000")));
    EXPECT_FALSE(ledger.store->totalBudgetIn(QDate(2025, 3, 1))->month.has_value());
    EXPECT_EQ(ledger.store->totalBudgetIn(QDate(2025, 3, 1))->monthlyLimitMinor, 600000);

    // Empty removes.
    EXPECT_TRUE(save(QStringLiteral("food"), QString()));
    EXPECT_FALSE(ledger.store->budgetForIn(QStringLiteral("food"), QDate(2025, 3, 1)));
}

} // namespace
