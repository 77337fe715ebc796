// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/toast_center.h"
#include "ledger_fixtures.h"
#include "records/uuid.h"
#include "shell_screen.h"
#include "ui_rig.h"

#include <QJSValue>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Fixtures::local;

// The page is given as a path that rig.load resolves, the card host as an absolute file URL in the
// build's test QML directory, loaded with loadUrl.
const QString kPage = QStringLiteral("features/goals/GoalsPage.qml");
const QUrl kCard = QUrl::fromLocalFile(QStringLiteral(KOVANI_APP_TEST_QML_DIR "/GoalsCardHost.qml"));

// Fixture over a UI rig whose clock is fixed before the wallet is added; goals go straight into
// the rig's store, skipping the form, so the pages under test only have to react to stored data.
class GoalsPageTest : public ::testing::Test
{
protected:
    GoalsPageTest()
    {
        rig.clock.set(local(2025, 3, 15, 18));
        wallet = rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
    }

    // Builds the goal by hand with a fresh UUID, amounts in minor units and INR currency, so no
    // form validation runs; the id is returned so a test can reach that goal's row and buttons.
    QString goal(const char *name, qint64 target, qint64 saved, std::optional<QDate> date = std::nullopt, int icon = 0)
    {
        Goal g;
        g.id = newUuid();
        g.walletId = wallet;
        g.name = QString::fromUtf8(name);
        g.targetMinor = target;
        g.savedMinor = saved;
        g.currency = QStringLiteral("INR");
        g.targetDate = date;
        g.icon = icon;
        rig.store->saveGoal(g);
        return g.id;
    }

    // One goal for every status line.
    void seedGoals()
    {
        // Against the fixed clock: the laptop is fully saved, so reached; the Goa trip has 36000
        // to go and a future date; the fund has no date; the gift is short with its date gone by,
        // leaving 25000 - 4000 = 21000 to go.
        laptop = goal("New laptop", 12000000, 12000000, QDate(2025, 2, 1), 6);
        goa = goal("Goa trip", 6000000, 2400000, QDate(2025, 8, 20), 1);
        fund = goal("Emergency fund", 30000000, 8500000, std::nullopt, 2);
        goal("Wedding gift", 2500000, 400000, QDate(2025, 3, 1), 7);
    }

    void shots(const QString &name)
    {
        // Each state is shot at a wide and a narrow width in every theme, with the width in the
        // name; the rig goes back to the wide size so later steps run as before.
        for (const QSize size : {QSize(1240, 820), QSize(800, 820)}) {
            rig.resize(size);
            rig.settle(500);
            rig.shotThemes(QStringLiteral("goals-%1-%2").arg(name).arg(size.width()));
        }
        rig.resize({1240, 820});
        rig.settle(100);
    }

    // Both read through the page's sheets property, so page must be loaded first.
    QObject *sheets() const { return page->property("sheets").value<QObject *>(); }
    QObject *sheet(const char *name) const { return sheets()->property(name).value<QObject *>(); }

    UiRig rig;
    QString wallet;
    QString laptop, goa, fund;
    QQuickItem *page = nullptr;
};

TEST_F(GoalsPageTest, EmptyThenEveryStatus)
{
    page = rig.load(kPage);
    ASSERT_TRUE(page);
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(QStringLiteral("No goals yet")));
    shots(QStringLiteral("empty"));

    // Goals are seeded after the page is up, so the checks below show the open page following the
    // store without a reload.
    seedGoals();
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Reached. Well done!")));
    // 300000 - 85000 = 215000 for the fund, written with Indian digit grouping; the Goa trip's
    // 36000 over six months counting this one gives 6000 a month.
    EXPECT_TRUE(rig.showsText(QStringLiteral("₹21,000.00 to go · the date has passed")));
    EXPECT_TRUE(rig.showsText(QStringLiteral("₹2,15,000.00 to go")));
    EXPECT_TRUE(rig.showsText(QStringLiteral("Save ₹6,000.00 a month to reach it by Aug 2025")));
    shots(QStringLiteral("list"));
}

TEST_F(GoalsPageTest, FormCreatesWithIconAndDate)
{
    page = rig.load(kPage);
    ASSERT_TRUE(page);
    rig.settle(300);
    rig.click(rig.find(QStringLiteral("newGoal")));
    rig.settle(400);
    QObject *form = sheet("goalSheet");
    ASSERT_TRUE(form->property("visible").toBool());
    rig.type(rig.find(QStringLiteral("goalName")), QStringLiteral("Goa trip"));
    rig.click(rig.find(QStringLiteral("goalIcon_1")));
    rig.type(rig.find(QStringLiteral("goalTarget")), QStringLiteral("60000"));
    rig.type(rig.find(QStringLiteral("goalSaved")), QStringLiteral("24000"));
    rig.click(rig.find(QStringLiteral("goalDate")));
    rig.settle(400);
    QObject *picker = form->property("datePicker").value<QObject *>();
    ASSERT_TRUE(picker->property("visible").toBool());
    // As in the form tests, the picker opens six months ahead of the clock.
    EXPECT_EQ(picker->property("selectedDate").toDate(), QDate(2025, 9, 15));
    // The picker is closed and the date set on the form object directly instead of clicking
    // through the calendar.
    picker->setProperty("visible", false);
    form->property("form").value<QObject *>()->setProperty("date", QDate(2025, 8, 20));
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Save ₹6,000.00 a month to reach it by Aug 2025")));
    shots(QStringLiteral("form-new"));
    rig.click(rig.find(QStringLiteral("saveGoal")));
    rig.settle(400);
    EXPECT_FALSE(form->property("visible").toBool());
    const QList<Goal> goals = rig.store->goals();
    ASSERT_EQ(goals.size(), 1);
    EXPECT_EQ(goals[0].icon, 1);
    EXPECT_EQ(goals[0].targetDate, QDate(2025, 8, 20));
    EXPECT_EQ(goals[0].savedMinor, 2400000);

    // An empty form is refused in place.
    rig.click(rig.find(QStringLiteral("newGoal")));
    rig.settle(400);
    rig.click(rig.find(QStringLiteral("saveGoal")));
    rig.settle(100);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Give the goal a name")));
    EXPECT_TRUE(rig.showsText(QStringLiteral("Enter the amount you need")));
    shots(QStringLiteral("form-refused"));
    QTest::keyClick(&rig.window, Qt::Key_Escape);
    rig.settle(300);
    EXPECT_FALSE(form->property("visible").toBool());
}

TEST_F(GoalsPageTest, ActionsMoneyAndDeleteWithUndo)
{
    seedGoals();
    page = rig.load(kPage);
    ASSERT_TRUE(page);
    rig.settle(300);

    // A row opens its actions; a goal with nothing saved offers no taking out.
    QMetaObject::invokeMethod(sheets(), "openActions", Q_ARG(QVariant, goal("Bike", 9000000, 0)));
    rig.settle(400);
    // The Bike goal is added after the page has loaded and has nothing saved; its actions are
    // opened by id through openActions, and no take-out action is built.
    EXPECT_FALSE(rig.find(QStringLiteral("goalAction_takeOut")));
    QTest::keyClick(&rig.window, Qt::Key_Escape);
    rig.settle(300);

    rig.clickText(QStringLiteral("Goa trip"));
    rig.settle(400);
    ASSERT_TRUE(rig.find(QStringLiteral("goalAction_takeOut")));
    shots(QStringLiteral("actions"));
    rig.click(rig.find(QStringLiteral("goalAction_takeOut")));
    rig.settle(400);
    QObject *money = sheet("moneySheet");
    ASSERT_TRUE(money->property("visible").toBool());
    // 30000 is more than the 24000 saved; Return submits, the refusal names the saved amount and
    // the sheet stays open.
    rig.type(rig.find(QStringLiteral("goalMoneyAmount")), QStringLiteral("30000"));
    QTest::keyClick(&rig.window, Qt::Key_Return);
    rig.settle(200);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Only ₹24,000.00 is in this goal")));
    EXPECT_TRUE(money->property("visible").toBool());
    shots(QStringLiteral("take-out-refused"));
    QTest::keyClick(&rig.window, Qt::Key_Escape);
    rig.settle(300);

    // The plus adds; the chips fill the field.
    rig.click(rig.find(QStringLiteral("addMoney_") + goa));
    rig.settle(400);
    EXPECT_TRUE(rig.showsText(QStringLiteral("All that's left (₹36,000.00)")));
    shots(QStringLiteral("add-money"));
    // The month chip puts 6000 into the field, so the goal goes from 24000 to 30000 saved, 3000000
    // in minor units.
    rig.clickText(QStringLiteral("This month's ₹6,000.00"));
    rig.click(rig.find(QStringLiteral("submitGoalMoney")));
    rig.settle(300);
    EXPECT_EQ(rig.store->goalById(goa)->savedMinor, 3000000);

    // Delete asks, then offers Undo, which brings the goal back with its money.
    QSignalSpy toasts(rig.context->toasts(), &ToastCenter::toastRequested);
    // The spy was started just before, so the delete toast is the only one it sees.
    QMetaObject::invokeMethod(sheets(), "openActions", Q_ARG(QVariant, fund));
    rig.settle(400);
    rig.click(rig.find(QStringLiteral("goalAction_delete")));
    rig.settle(400);
    EXPECT_TRUE(rig.showsText(QStringLiteral("\"Emergency fund\" will be removed. Your transactions are not affected.")));
    shots(QStringLiteral("delete"));
    rig.click(rig.find(QStringLiteral("confirmGoalDelete")));
    rig.settle(300);
    EXPECT_FALSE(rig.store->goalById(fund));
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.at(0).at(0).toString(), QStringLiteral("Deleted \"Emergency fund\""));
    // The toast's fourth argument is the action label and the fifth the callback, a QJSValue;
    // calling it runs the undo.
    EXPECT_EQ(toasts.at(0).at(3).toString(), QStringLiteral("Undo"));
    toasts.at(0).at(4).value<QJSValue>().call();
    ASSERT_TRUE(rig.store->goalById(fund));
    EXPECT_EQ(rig.store->goalById(fund)->savedMinor, 8500000);
}

TEST_F(GoalsPageTest, CardShowsThreeAndCountsTheRest)
{
    // The card is loaded on its own at the narrow width; with no goals it offers creation and no
    // link to all goals.
    rig.resize({800, 820});
    QQuickItem *host = rig.loadUrl(kCard);
    ASSERT_TRUE(host);
    rig.settle(300);
    EXPECT_TRUE(rig.find(QStringLiteral("newGoalFromCard")));
    EXPECT_FALSE(rig.find(QStringLiteral("seeAllGoals")));
    rig.shotThemes(QStringLiteral("goals-card-empty"));

    seedGoals();
    rig.settle(300);
    EXPECT_TRUE(rig.find(QStringLiteral("seeAllGoals")));
    QQuickItem *more = rig.find(QStringLiteral("moreGoals"));
    ASSERT_TRUE(more);
    // Four seeded goals leave one beyond the card's rows, counted as "1 more".
    EXPECT_EQ(more->property("text").toString(), QStringLiteral("1 more"));
    rig.shotThemes(QStringLiteral("goals-card"));
}

} // namespace

namespace {

// Reuses the shell fixture unchanged, under a name for these goals tests.
class GoalsInShell : public ShellScreen
{
};

// Until Home carries the goals card, the Budgets section leads to the goals page, and Escape
// comes back.
TEST_F(GoalsInShell, BudgetsSectionLeadsToTheGoalsPage)
{
    open();
    controller()->goTo(2);
    rig.settle(400);
    ASSERT_TRUE(rig.find(QStringLiteral("goalsCard")));
    // The card's button pushes the goals page; Escape pops it and the section with its card is
    // back.
    rig.click(rig.find(QStringLiteral("openGoals")));
    rig.settle(600);
    ASSERT_TRUE(rig.find(QStringLiteral("goalsPage")));
    QTest::keyClick(&rig.window, Qt::Key_Escape);
    rig.settle(600);
    EXPECT_FALSE(rig.find(QStringLiteral("goalsPage")));
    EXPECT_TRUE(rig.find(QStringLiteral("goalsCard")));
}

} // namespace
