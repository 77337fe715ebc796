// SPDX-License-Identifier: GPL-3.0-or-later
// Home in the shell: the empty state, a month and a year of data with budgets, goals,
// investments and subscriptions, the two layouts, every way out, the glance tiles' sheet and
// the dismissed set it shares with the Subscriptions page.
#include "context/reports_request.h"
#include "features/home/home_model.h"
#include "features/reports/reports_page_model.h"
#include "ledger_fixtures.h"
#include "overview_prefs/dismissed_subscriptions.h"
#include "overview_prefs/glance_prefs.h"
#include "qml_warnings.h"
#include "records/uuid.h"
#include "keyboard_walk.h"
#include "shell_screen.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using Fixtures::local;

namespace {

// Every test here calls open() before seeding, and the helpers below write into whatever wallet is
// active at that point.
class HomeScreen : public ShellScreen
{
protected:
    // Finds the Home section by object name and reads its QML "model" property. Returns null while
    // the section is not in the tree, so each test asserts on it before use.
    HomeModel *home() const
    {
        QQuickItem *page = rig.find(u"homeSection"_qs);
        return page ? page->property("model").value<HomeModel *>() : nullptr;
    }

    // Dereferences activeWallet() with no check, so each helper that uses it needs a wallet to be
    // active.
    QString walletId() const { return rig.store->activeWallet()->id; }

    // Only appends to `list`; the store sees nothing until the caller passes the whole batch to
    // addTransactions. With no merchant, the category name stands in, so add(list, 120000, at,
    // "shopping") gets the merchant "shopping".
    void add(QList<Transaction> &list, qint64 amount, Instant at, const char *category,
             TransactionType type = TransactionType::expense, const char *merchant = nullptr)
    {
        Transaction t = Fixtures::transaction(walletId(), amount, at, type, QString::fromLatin1(category));
        t.merchant = QString::fromLatin1(merchant ? merchant : category);
        list << t;
    }

    // Spending through this month (the rig's clock stands on Tuesday 15 December 2026).
    void seedMonth()
    {
        QList<Transaction> list;
        // One income entry on the 1st; every other entry this month is spending, a refund or an
        // investment.
        add(list, 9500000, local(2026, 12, 1, 9), "salary", TransactionType::income, "Acme Corp");
        const char *const categories[] = {"food", "groceries", "transport", "shopping", "bills", "entertainment"};
        const char *const merchants[] = {"Swiggy", "Big Basket", "Uber", "Myntra", "Airtel", "PVR"};
        // Days 1 to 14 with c = day % 6 give c = 1,2,3,4,5,0,1,2,3,4,5,0,1,2, so each category
        // gets two or three entries. Day 6 is food at Swiggy: 45000 + 0 + 5400 = 50400 at 08:00.
        // Day 7 is groceries at Big Basket: 45000 + 11000 + 6300 = 62300 at 09:00.
        for (int day = 1; day <= 14; ++day) {
            const int c = day % 6;
            add(list, 45000 + 11000 * c + 900 * day, local(2026, 12, day, 8 + c), categories[c],
                TransactionType::expense, merchants[c]);
        }
        // A shopping refund on the 12th that offsets part of the two shopping expenses. This
        // brings the shopping budget close to its limit rather than over it.
        add(list, 120000, local(2026, 12, 12, 11), "shopping", TransactionType::refund, "Myntra");
        // The month's only entry in the investments category.
        add(list, 500000, local(2026, 12, 5, 10), "investments", TransactionType::expense, "Zerodha");
        rig.store->addTransactions(list);
    }

    // Eleven months before this one: salary, steady spending, an investment and three
    // subscriptions (one whose price went up).
    void seedYear()
    {
        QList<Transaction> list;
        for (int month = 1; month <= 11; ++month) {
            // Salary climbs by 50000 a month, e.g. 9050000 in January and 9550000 in November.
            add(list, 9000000 + 50000 * month, local(2026, month, 1, 9), "salary", TransactionType::income, "Acme Corp");
            // month % 4 cycles the amount, e.g. month 3 gives 400000 + 90000 = 490000 and month 4
            // gives 400000.
            add(list, 400000 + 30000 * (month % 4), local(2026, month, 6, 10), "investments", TransactionType::expense, "Zerodha");
            // Days 2, 5, 8 … 26 make nine entries a month. Odd days are food at Swiggy and even
            // days are groceries at Big Basket.
            for (int day = 2; day <= 28; day += 3)
                add(list, 60000 + 7000 * ((day + month) % 5), local(2026, month, day, 12), day % 2 ? "food" : "groceries",
                    TransactionType::expense, day % 2 ? "Swiggy" : "Big Basket");
            // From August to November, three merchants charge each month. Netflix stays at 64900,
            // Spotify goes from 11900 to 13900 in November, and JioFiber falls under bills. These
            // make the three subscription rows the year test expects.
            if (month >= 8) {
                add(list, 64900, local(2026, month, 17, 9), "subscriptions", TransactionType::expense, "Netflix");
                add(list, month >= 11 ? 13900 : 11900, local(2026, month, 19, 9), "subscriptions",
                    TransactionType::expense, "Spotify");
                add(list, 99900, local(2026, month, 24, 9), "bills", TransactionType::expense, "JioFiber");
            }
        }
        rig.store->addTransactions(list);
    }

    // Sets one category's monthly limit in minor units, in INR. A category id of "total" is what
    // the year test expects first, labelled "Total budget".
    void budget(const char *category, qint64 limit)
    {
        Budget b;
        b.walletId = walletId();
        b.categoryId = QString::fromLatin1(category);
        b.monthlyLimitMinor = limit;
        b.currency = u"INR"_qs;
        rig.store->setBudget(b);
    }

    // Each call gets a new id from newUuid, so the two goals below are stored as separate goals.
    void goal(const char *name, qint64 target, qint64 saved, int icon)
    {
        Goal g;
        g.id = newUuid();
        g.walletId = walletId();
        g.name = QString::fromLatin1(name);
        g.targetMinor = target;
        g.savedMinor = saved;
        g.currency = u"INR"_qs;
        g.icon = icon;
        rig.store->saveGoal(g);
    }

    // Everything: a year, budgets near and over their limits, and goals.
    void seedEverything()
    {
        seedYear();
        seedMonth();
        // The food budget is over its limit: days 6 and 12 spend 50400 + 55800 = 106200 against
        // 100000.
        budget("total", 6000000);
        budget("food", 100000);    // over
        // The shopping budget is near its limit: days 3 and 9 spend 80700 + 86100 = 166800, less
        // the 120000 refund gives 46800, about 85% of 55000.
        budget("shopping", 55000); // near
        // Transport spends 68800 + 74200 = 143000, well under this limit.
        budget("transport", 900000);
        goal("Goa trip", 6000000, 2400000, 1);
        goal("Emergency fund", 30000000, 8500000, 2);
        // Gives the page time to take in the new data before anything reads it.
        rig.settle(300);
    }

    // The whole page, light and dark, at both widths, tall enough for every card.
    void shoot(const QString &name, int height = 2300)
    {
        // The 800 px width gets 1500 px more height because the single column stacks every card.
        for (const int width : {1240, 800}) {
            rig.resize({width, width == 800 ? height + 1500 : height});
            rig.settle(1600);
            rig.shotThemes(u"home-%1-%2"_qs.arg(name).arg(width));
        }
        // Puts the window back at 1240×820 for whatever the test does next.
        rig.resize({1240, 820});
        rig.settle(100);
    }
};

} // namespace

TEST_F(HomeScreen, EmptyWalletShowsTheStartCardAtAnyWidth)
{
    open();
    HomeModel *model = home();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->empty());
    EXPECT_TRUE(rig.find(u"homeEmptyState"_qs));
    EXPECT_FALSE(rig.find(u"heroCard"_qs));
    // Even at the default width, the empty state keeps a single column.
    EXPECT_FALSE(rig.find(u"homeSection"_qs)->property("wide").toBool()) << "one column while empty";
    EXPECT_EQ(rig.find(u"homeGreeting"_qs)->property("text").toString(),
              model->greeting().value(u"text"_qs).toString());
    EXPECT_TRUE(model->greeting().value(u"text"_qs).toString().endsWith(u", Asha"));
    // The empty page is short, so 820 px of height is enough for the shot.
    shoot(u"empty"_qs, 820);

    rig.click(rig.find(u"emptyAddMessage"_qs));
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(u"Add from a message"_qs));
    // Escape closes the message sheet so that the next button can take the click.
    QTest::keyClick(&rig.window, Qt::Key_Escape);
    rig.settle(300);
    rig.click(rig.find(u"emptyAddExpense"_qs));
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(u"New transaction"_qs));
}

TEST_F(HomeScreen, AMonthOfDataInBothLayouts)
{
    open();
    seedMonth();
    rig.settle(300);
    HomeModel *model = home();
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->empty());
    EXPECT_TRUE(rig.find(u"heroCard"_qs));
    EXPECT_TRUE(rig.find(u"homeExplorer"_qs));
    EXPECT_EQ(model->recent().size(), HomeModel::kRecent);
    EXPECT_TRUE(model->investments().contains(u"bars"_qs));
    shoot(u"month"_qs);

    // The two columns from 820 px of the section's width.
    QQuickItem *page = rig.find(u"homeSection"_qs);
    // The window's width beyond the section (the shell around it). Adding it lets the resize below
    // give the section exactly 820 px.
    const qreal chrome = rig.window.width() - page->width();
    rig.resize({int(820 + chrome), 1200});
    rig.settle(200);
    ASSERT_EQ(page->width(), 820);
    EXPECT_TRUE(page->property("wide").toBool());
    EXPECT_TRUE(rig.find(u"homeRightColumn"_qs));
    // One pixel under the breakpoint drops back to a single column, so 820 is the first wide
    // width.
    rig.resize({int(819 + chrome), 1200});
    rig.settle(200);
    ASSERT_EQ(page->width(), 819);
    EXPECT_FALSE(page->property("wide").toBool());
    EXPECT_FALSE(rig.find(u"homeRightColumn"_qs));
}

TEST_F(HomeScreen, AYearWithBudgetsGoalsInvestmentsAndSubscriptions)
{
    // Created before open() so it also collects warnings raised while the page is built.
    QmlWarnings warnings;
    open();
    seedEverything();
    HomeModel *model = home();
    ASSERT_TRUE(model);
    const QVariantList budgets = model->budgets();
    // Four budgets: total, food, shopping and transport.
    ASSERT_EQ(budgets.size(), 4);
    EXPECT_EQ(budgets.first().toMap().value(u"label"_qs).toString(), u"Total budget");
    EXPECT_FALSE(model->safeToSpend().isEmpty());
    EXPECT_FALSE(model->insights().isEmpty());
    EXPECT_LE(model->insights().size(), HomeModel::kInsights);
    const QVariantMap subscriptions = model->subscriptions();
    ASSERT_FALSE(subscriptions.isEmpty());
    // One row for each of Netflix, Spotify and JioFiber.
    EXPECT_EQ(subscriptions.value(u"rows"_qs).toList().size(), 3);
    EXPECT_TRUE(rig.find(u"homeGoalsCard"_qs));
    shoot(u"year"_qs, 2600);

    model->setPeriod(PeriodSelection(ReportPeriod::thisYear));
    rig.settle(1600);
    // shoot() left the window at 820 px tall, so it is made tall again before this shot.
    rig.resize({1240, 2600});
    rig.settle(1600);
    rig.shotThemes(u"home-this-year-1240"_qs);
    // Only warnings from the features/home/ sources fail the test; the message lists them.
    EXPECT_TRUE(warnings.matching(u"features/home/"_qs).isEmpty()) << warnings.matching(u"features/home/"_qs).join(u'\n').toStdString();
}

TEST_F(HomeScreen, EveryWayOut)
{
    open();
    seedEverything();
    ShellController *shell = controller();
    ASSERT_TRUE(shell);
    HomeModel *model = home();

    // A glance tile opens Reports on its period; the strip's "Reports" on the page's. Reports is
    // built by the first click, for the request it shows; the second refills it and shows it in
    // the same turn, with its old rows deleted before the first frame lays it out.
    EXPECT_FALSE(rig.find(u"reportsSection"_qs)) << "built when first shown";
    rig.click(rig.find(u"glanceTile%1"_qs.arg(int(GlanceTile::week))));
    rig.settle(300);
    // Index 3 is the Reports section, 1 is Activity, 2 is Budgets and 0 is Home, as the checks in
    // this test use them.
    EXPECT_EQ(shell->index(), 3);
    ReportsRequest request = ReportsRequest::from(shell->reportsRequest());
    EXPECT_EQ(request.period(), PeriodSelection(ReportPeriod::thisWeek));
    EXPECT_EQ(request.section(), int(ReportsSections::Overview));
    // Reads the period from the model inside the built Reports section. This shows what the page
    // displays, as opposed to what the shell's request asked for.
    const auto shownPeriod = [&] { return rig.find(u"reportsSection"_qs)->findChild<ReportsPageModel *>()->period(); };
    EXPECT_EQ(shownPeriod(), PeriodSelection(ReportPeriod::thisWeek));
    shell->goTo(0);
    rig.settle(300);
    // The period is changed before the click so that the strip's "Reports" button carries
    // previousMonth rather than the default.
    model->setPeriod(PeriodSelection(ReportPeriod::previousMonth));
    rig.click(rig.find(u"glanceReports"_qs));
    rig.settle(300);
    EXPECT_EQ(ReportsRequest::from(shell->reportsRequest()).period(), PeriodSelection(ReportPeriod::previousMonth));
    EXPECT_EQ(shownPeriod(), PeriodSelection(ReportPeriod::previousMonth));
    shell->goTo(0);
    rig.settle(300);

    // Recent activity: "See all" shows Activity; a row opens the transaction sheet on it.
    rig.click(rig.find(u"recentSeeAll"_qs));
    rig.settle(300);
    EXPECT_EQ(shell->index(), 1);
    shell->goTo(0);
    rig.settle(300);
    rig.click(rig.find(u"transactionRow"_qs)); // the Activity section's rows are hidden
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(u"Edit transaction"_qs));
    QTest::keyClick(&rig.window, Qt::Key_Escape);
    rig.settle(300);

    // The budgets card shows Budgets.
    rig.click(rig.find(u"budgetsThisMonth"_qs));
    rig.settle(300);
    EXPECT_EQ(shell->index(), 2);
    shell->goTo(0);
    rig.settle(300);

    // Subscriptions and Investments are pushed pages.
    rig.click(rig.find(u"subscriptionsSeeAll"_qs));
    rig.settle(400);
    EXPECT_TRUE(rig.find(u"subscriptionsPage"_qs));
    // Pops the pushed page back to Home before the next way out is tried.
    rig.click(rig.find(u"pageBack"_qs));
    rig.settle(400);
    rig.click(rig.find(u"investmentsDetails"_qs));
    rig.settle(400);
    EXPECT_TRUE(rig.find(u"investmentsPage"_qs));
    rig.click(rig.find(u"pageBack"_qs));
    rig.settle(400);

    // The quick actions add by type.
    rig.click(rig.find(u"quickActionRefund"_qs));
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(u"New transaction"_qs));
}

TEST_F(HomeScreen, TileChoicesShowAtOnceAndOutliveARestart)
{
    open();
    seedMonth();
    rig.settle(300);
    HomeModel *model = home();
    ASSERT_TRUE(model);
    // Four tiles are shown before any choice is made in the sheet.
    ASSERT_EQ(model->tiles().size(), 4);

    rig.click(rig.find(u"glanceSettings"_qs));
    rig.settle(500);
    ASSERT_TRUE(rig.find(u"glanceChoice%1"_qs.arg(int(GlanceTile::yesterday))));
    rig.shotThemes(u"home-tile-sheet-1240"_qs);
    rig.click(rig.find(u"glanceChoice%1"_qs.arg(int(GlanceTile::yesterday))));
    rig.settle(200);
    EXPECT_EQ(model->tiles().size(), 5);
    // The added tile is placed at index 1 rather than appended after the four.
    EXPECT_EQ(model->tiles().at(1).toMap().value(u"tile"_qs).toInt(), int(GlanceTile::yesterday));
    // Hides every tile through the model to reach the sheet's all-hidden state.
    for (const GlanceTile t : GlanceTiles::all)
        model->setTileShown(int(t), false);
    rig.settle(200);
    EXPECT_TRUE(rig.find(u"glanceAllHidden"_qs));
    QTest::keyClick(&rig.window, Qt::Key_Escape);
    rig.settle(300);
    // Year is turned on before yesterday, yet the restart below reads yesterday first. The stored
    // order is therefore not the order the tiles were turned on.
    model->setTileShown(int(GlanceTile::year), true);
    model->setTileShown(int(GlanceTile::yesterday), true);

    // A second GlancePrefs over the same rig.prefs stands for a restart; init() reads back what
    // the page's prefs wrote.
    GlancePrefs restarted(&rig.prefs);
    restarted.init();
    EXPECT_EQ(restarted.shown(), (QList<GlanceTile>{GlanceTile::yesterday, GlanceTile::year}));
}

TEST_F(HomeScreen, DismissingOnTheSubscriptionsPageShowsOnHomeAtOnce)
{
    open();
    seedEverything();
    HomeModel *model = home();
    ASSERT_TRUE(model);
    // The count is the first space-separated word of the card's "line" text, read as an integer.
    const auto found = [model] { return model->subscriptions().value(u"line"_qs).toString().section(u' ', 0, 0).toInt(); };
    const int before = found();
    // More than one, so that one fewer is still a positive count to compare.
    ASSERT_GT(before, 1);

    rig.click(rig.find(u"subscriptionsSeeAll"_qs));
    rig.settle(400);
    QObject *page = rig.find(u"subscriptionsPage"_qs);
    ASSERT_TRUE(page);
    // Calls the page model's "dismiss" by name with the key "netflix", the same way the page
    // itself would.
    QMetaObject::invokeMethod(page->property("model").value<QObject *>(), "dismiss", Q_ARG(QString, u"netflix"_qs));
    rig.settle(100);
    EXPECT_EQ(found(), before - 1) << "Home counts one fewer at once";
    // The dismissed set lives on the shared context, which is how Home sees it without a reload.
    EXPECT_TRUE(rig.context->dismissedSubscriptions()->keys().contains(u"netflix"_qs));
}

TEST_F(HomeScreen, TabKeepsTheFocusedItemInView)
{
    open();
    seedEverything();
    rig.resize({1240, 820});
    rig.settle(300);
    KeyboardWalk::activate(rig);
    QQuickItem *page = rig.find(u"homeSection"_qs);
    ASSERT_TRUE(page);
    // The scroller is found by object name among the section's QObject children and then cast to
    // an item.
    auto *scroller = qobject_cast<QQuickItem *>(page->findChild<QObject *>(u"homeScroller"_qs));
    ASSERT_TRUE(scroller);
    auto *content = scroller->property("contentItem").value<QQuickItem *>();
    bool scrolled = false;
    int onPage = 0;
    // Sixty presses bound the walk so that a focus loop cannot run forever.
    for (int step = 0; step < 60; ++step) {
        KeyboardWalk::press(rig, Qt::Key_Tab);
        QQuickItem *focused = rig.window.activeFocusItem();
        // Focus on the shell's own controls, outside the page's content, is skipped.
        if (!focused || !content->isAncestorOf(focused))
            continue;
        ++onPage;
        const QRectF shown = focused->mapRectToItem(scroller, QRectF(0, 0, focused->width(), focused->height()));
        EXPECT_GE(shown.top(), 0) << KeyboardWalk::focusName(focused).toStdString();
        // An item taller than the viewport cannot fit, so only its top is checked.
        if (shown.height() <= scroller->height()) {
            EXPECT_LE(shown.bottom(), scroller->height()) << KeyboardWalk::focusName(focused).toStdString();
        }
        scrolled = scrolled || scroller->property("contentY").toReal() > 0;
    }
    EXPECT_GT(onPage, 10) << "the page's controls take the focus in turn";
    EXPECT_TRUE(scrolled) << "the page scrolls to follow the focus below the fold";
}
