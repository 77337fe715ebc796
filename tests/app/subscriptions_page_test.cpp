// SPDX-License-Identifier: GPL-3.0-or-later
// The subscriptions page: the list and its totals, "Not a subscription" with an undo that
// waits, the hidden list with "Show again", and the dismissed set kept across restarts.
#include "context/app_context.h"
#include "controls/toast_presenter.h"
#include "features/subscriptions/subscription_texts.h"
#include "features/subscriptions/subscriptions_model.h"
#include "ledger_fixtures.h"
#include "overview_prefs/dismissed_subscriptions.h"
#include "page_stack_rig.h"
#include "shell_screen.h"

#include <gtest/gtest.h>

using Fixtures::local;

TEST(SubscriptionTexts, DueTextFollowsTheDaysLeft)
{
    // The date is printed only for past-due and distant charges. Due soon holds only for zero to
    // three days, while the wording switches to the next date only beyond seven days.
    const QDate date(2025, 12, 21);
    struct Case
    {
        qint64 days;
        const char *text;
        bool soon;
    };
    const Case cases[] = {
        {-2, "was due Dec 21", false}, {0, "due today", true},      {1, "due tomorrow", true},
        {3, "due in 3 days", true},    {4, "due in 4 days", false}, {7, "due in 7 days", false},
        {8, "next Dec 21", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SubscriptionTexts::dueText(c.days, date), QString::fromLatin1(c.text)) << c.days;
        EXPECT_EQ(SubscriptionTexts::dueSoon(c.days), c.soon) << c.days;
    }
}

namespace {

// Each entry describes one merchant's charges: an amount in minor units, booked once on each
// listed day, with subscriptions as the default category.
struct Charge
{
    const char *merchant;
    qint64 amount;
    QList<QDate> days;
    const char *category = "subscriptions";
};

// Five recurring charges found on Monday 15 December 2025 at 18:00, in this detection order:
// a weekly gym (due in 7 days), Netflix (tomorrow), Spotify whose price went up (in 4 days),
// a yearly Prime (in 5 days) and JioFiber whose price went down (next Dec 24).
void seedSubscriptions(UiRig &rig)
{
    // Every due date below is counted from this clock. For example, the last monthly charge on 16
    // November falls due on 16 December, one day later.
    rig.clock.set(local(2025, 12, 15, 18));
    const QString wallet = rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
    // The eight entries give five subscriptions. Two merchants appear twice with different prices,
    // the cafe's two charges nine days apart are not expected to be detected, and charges in
    // categories other than subscriptions are still read.
    const Charge charges[] = {
        {"Netflix", 64900, {{2025, 9, 16}, {2025, 10, 16}, {2025, 11, 16}}},
        {"Spotify", 11900, {{2025, 8, 19}, {2025, 9, 19}, {2025, 10, 19}}},
        {"Spotify", 13900, {{2025, 11, 19}}},
        {"Cult Gym", 50000, {{2025, 12, 1}, {2025, 12, 8}, {2025, 12, 15}}, "health"},
        {"Amazon Prime", 149900, {{2023, 12, 20}, {2024, 12, 20}}},
        {"JioFiber", 99900, {{2025, 9, 24}, {2025, 10, 24}}, "bills"},
        {"JioFiber", 89900, {{2025, 11, 24}}, "bills"},
        {"Corner cafe", 42000, {{2025, 12, 2}, {2025, 12, 11}}, "food"},
    };
    QList<Transaction> list;
    for (const Charge &c : charges) {
        for (const QDate &day : c.days) {
            // Each charge is booked as an expense in the INR wallet at 09:00 local time on its
            // day.
            Transaction t = Fixtures::transaction(wallet, c.amount, local(day.year(), day.month(), day.day(), 9),
                                                  TransactionType::expense, QString::fromLatin1(c.category));
            t.merchant = QString::fromLatin1(c.merchant);
            list << t;
        }
    }
    rig.store->addTransactions(list);
}

QStringList names(const SubscriptionsModel &model)
{
    QStringList out;
    // The names come back in the model's row order, which is what the order checks compare.
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r).data(SubscriptionsModel::NameRole).toString();
    return out;
}

struct SubscriptionsScreen
{
    SubscriptionsScreen()
    {
        // The charges are seeded before the page opens, so its model reads them when it is
        // created.
        seedSubscriptions(p.rig);
        page = p.open("openSubscriptions");
        // model stays null when the page does not open, and the tests assert on it before using
        // it.
        model = page ? page->property("model").value<SubscriptionsModel *>() : nullptr;
    }

    // The presenter is looked up under the stack's root on each call, so this returns null until a
    // presenter exists there.
    ToastPresenter *toast() const { return p.root->findChild<ToastPresenter *>(); }

    PageStackRig p;
    QQuickItem *page = nullptr;
    SubscriptionsModel *model = nullptr;
};

} // namespace

TEST(SubscriptionsPage, ListsEachChargeWithItsRhythmDueDateAndPrice)
{
    SubscriptionsScreen s;
    ASSERT_TRUE(s.model);
    // The five rows are listed by days left: 1, 4, 5, 7 and 9.
    ASSERT_EQ(s.model->rowCount(), 5);
    struct Row
    {
        const char *name;
        const char *due;
        bool soon;
        const char *change;
        const char *monthly;
    };
    // A price change is compared with the earlier price: 11900 minor units is ₹119.00. Only
    // charges that are not monthly get a monthly figure. The yearly 149900 divided by 12 is
    // 12491.67, shown as ₹124.92, and the weekly 50000 times 52 divided by 12 is 216666.67, shown
    // as ₹2,166.67.
    const Row rows[] = {
        {"Netflix", "due tomorrow", true, "", ""},
        {"Spotify", "due in 4 days", false, "up from ₹119.00", ""},
        {"Amazon Prime", "due in 5 days", false, "", "₹124.92/mo"},
        {"Cult Gym", "due in 7 days", false, "", "₹2,166.67/mo"},
        {"JioFiber", "next Dec 24", false, "down from ₹999.00", ""},
    };
    for (int r = 0; r < 5; ++r) {
        const QModelIndex i = s.model->index(r);
        EXPECT_EQ(i.data(SubscriptionsModel::NameRole).toString(), QString::fromUtf8(rows[r].name));
        EXPECT_EQ(i.data(SubscriptionsModel::DueTextRole).toString(), QString::fromUtf8(rows[r].due)) << rows[r].name;
        EXPECT_EQ(i.data(SubscriptionsModel::DueSoonRole).toBool(), rows[r].soon) << rows[r].name;
        EXPECT_EQ(i.data(SubscriptionsModel::ChangeTextRole).toString(), QString::fromUtf8(rows[r].change)) << rows[r].name;
        EXPECT_EQ(i.data(SubscriptionsModel::MonthlyRole).toString(), QString::fromUtf8(rows[r].monthly)) << rows[r].name;
    }
    EXPECT_EQ(s.model->foundText(), QStringLiteral("5 found"));
    // The monthly total adds each monthly charge at its latest price and the rounded monthly
    // figures of the others, for 397859 minor units.
    EXPECT_EQ(qint64(s.model->monthlyTotal()), 64900 + 13900 + 12492 + 216667 + 89900);
    // This is twelve times the monthly total: 397859 × 12 = 4774308, shown as ₹47,743.08.
    EXPECT_EQ(s.model->yearlyText(), QStringLiteral("₹47,743.08"));
    // Nothing is hidden yet, so there is no toggle text and no toggle item.
    EXPECT_TRUE(s.model->hiddenToggleText().isEmpty());
    EXPECT_TRUE(s.p.rig.showsText(QStringLiteral("Every month")));
    EXPECT_FALSE(s.p.rig.find(QStringLiteral("hiddenToggle")));
    s.p.shotEverywhere(QStringLiteral("subscriptions-list"));
}

TEST(SubscriptionsPage, NotASubscriptionHidesWithAnUndoThatWaitsAndShowAgainBringsItBack)
{
    SubscriptionsScreen s;
    ASSERT_TRUE(s.model);
    const QStringList order = names(*s.model);

    // Through the row's menu.
    s.p.rig.click(s.p.rig.find(QStringLiteral("subscriptionMore")));
    s.p.rig.settle(300);
    s.p.rig.clickText(QStringLiteral("Not a subscription"));
    s.p.rig.settle(300);
    EXPECT_EQ(names(*s.model), order.mid(1));
    ASSERT_TRUE(s.toast());
    EXPECT_TRUE(s.toast()->showing());
    EXPECT_EQ(s.toast()->message(), QStringLiteral("Netflix hidden"));
    // A duration of zero arms no timer. Waiting 5.5 seconds, past the 5000 ms a timed undo toast
    // gets, shows that this toast stays up.
    EXPECT_EQ(s.toast()->durationMs(), 0) << "the undo does not time out";
    QTest::qWait(5500);
    EXPECT_TRUE(s.toast()->showing());
    s.p.rig.shotThemes(QStringLiteral("subscriptions-undo-1240"));

    s.p.rig.clickText(QStringLiteral("Undo"));
    s.p.rig.settle(300);
    EXPECT_EQ(names(*s.model), order) << "back in its detection position";

    // Hidden twice, then shown again from the hidden list; the set outlives a restart.
    s.model->dismiss(QStringLiteral("spotify"));
    s.model->dismiss(QStringLiteral("netflix"));
    s.p.rig.settle(100);
    EXPECT_EQ(s.toast()->message(), QStringLiteral("Netflix hidden")) << "the newest message replaces the older";
    // A second object over the same prefs reads back both keys, so the dismissed set is stored and
    // not only held in memory.
    DismissedSubscriptions restarted(&s.p.rig.prefs);
    restarted.init();
    EXPECT_EQ(restarted.keys(), (QSet<QString>{QStringLiteral("spotify"), QStringLiteral("netflix")}));
    EXPECT_EQ(s.model->hiddenToggleText(), QStringLiteral("Show 2 hidden"));
    // The hidden list exists only while the toggle is expanded, and clicking the toggle changes
    // its label from show to hide.
    EXPECT_FALSE(s.p.rig.find(QStringLiteral("hiddenList")));
    s.p.rig.click(s.p.rig.find(QStringLiteral("hiddenToggle")));
    EXPECT_EQ(s.model->hiddenToggleText(), QStringLiteral("Hide the 2 hidden"));
    ASSERT_TRUE(s.p.rig.find(QStringLiteral("hiddenList")));
    // The toast is closed before the shots so that it does not cover the hidden list.
    s.toast()->dismiss();
    s.p.shotEverywhere(QStringLiteral("subscriptions-hidden-open"));
    // The first show-again button brings back the merchant hidden last. The other merchant stays
    // hidden, both in the list and in the stored set.
    s.p.rig.click(s.p.rig.find(QStringLiteral("showAgain")));
    QStringList withoutSpotify = order;
    withoutSpotify.removeAll(QStringLiteral("Spotify"));
    EXPECT_EQ(names(*s.model), withoutSpotify) << "Netflix back; Spotify still hidden";
    EXPECT_EQ(s.p.rig.context->dismissedSubscriptions()->keys(), QSet<QString>{QStringLiteral("spotify")});
}

TEST(SubscriptionsPage, HidingEveryOneLeavesNothingYetAndTheHiddenButton)
{
    PageStackRig p;
    p.rig.clock.set(local(2025, 12, 15, 18));
    const QString wallet = p.rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
    // Three monthly charges on the 16th are enough for one subscription, which is dismissed before
    // the page opens.
    for (const int month : {9, 10, 11}) {
        Transaction t = Fixtures::transaction(wallet, 64900, local(2025, month, 16, 9), TransactionType::expense,
                                              QStringLiteral("subscriptions"));
        t.merchant = QStringLiteral("Netflix");
        p.rig.store->addTransaction(t);
    }
    p.rig.context->dismissedSubscriptions()->dismiss(QStringLiteral("netflix"));
    QQuickItem *page = p.open("openSubscriptions");
    ASSERT_TRUE(page);
    auto *model = page->property("model").value<SubscriptionsModel *>();
    // With its only subscription hidden the page is empty, yet the toggle still offers the one
    // hidden row.
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->monthlyTotal(), 0);
    EXPECT_EQ(model->foundText(), QStringLiteral("0 found"));
    EXPECT_EQ(model->hiddenToggleText(), QStringLiteral("Show 1 hidden"));
    EXPECT_FALSE(model->hiddenExpanded()) << "every page starts folded";
    p.shotEverywhere(QStringLiteral("subscriptions-all-hidden"));
    // Escape pops the page off the stack.
    p.press(Qt::Key_Escape);
    EXPECT_FALSE(p.rig.find(QStringLiteral("subscriptionsPage")));

    // Restoring the key and deleting every transaction leaves neither rows nor hidden ones. The
    // toggle text is then empty and the page shows its nothing-yet state.
    p.rig.context->dismissedSubscriptions()->restore(QStringLiteral("netflix"));
    // The ids are copied first so that the deletions do not run while the store's list is being
    // iterated.
    QStringList ids;
    for (const Transaction &t : p.rig.store->transactions())
        ids << t.id;
    for (const QString &id : ids)
        p.rig.store->deleteTransaction(id);
    page = p.open("openSubscriptions");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->property("model").value<SubscriptionsModel *>()->hiddenToggleText(), QString());
    p.shotEverywhere(QStringLiteral("subscriptions-nothing-yet"));
}

TEST(SubscriptionsPage, KeyboardReachesTheMenuAndEscapeLeaves)
{
    SubscriptionsScreen s;
    ASSERT_TRUE(s.model);
    // Tab from the page goes to the back button, then to the first row's menu button.
    s.p.press(Qt::Key_Tab);
    s.p.press(Qt::Key_Tab);
    QQuickItem *more = s.p.rig.find(QStringLiteral("subscriptionMore"));
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->hasActiveFocus());
    s.p.rig.shotThemes(QStringLiteral("subscriptions-focus-1240"));
    s.p.press(Qt::Key_Space);
    EXPECT_TRUE(s.p.rig.showsText(QStringLiteral("Not a subscription")));
    // The first Escape closes only the open menu; the page stays until the second.
    s.p.press(Qt::Key_Escape);
    EXPECT_FALSE(s.p.rig.showsText(QStringLiteral("Not a subscription"))) << "Escape closes the menu first";
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("subscriptionsPage")));
    s.p.press(Qt::Key_Escape);
    EXPECT_FALSE(s.p.rig.find(QStringLiteral("subscriptionsPage")));
}
