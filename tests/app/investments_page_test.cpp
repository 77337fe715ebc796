// SPDX-License-Identifier: GPL-3.0-or-later
// The investments overview and its page: the four figures (the monthly average rounded), what
// is still invested, the monthly bars and their read-out, where the money goes, the latest
// moves, and the ways out to the transaction sheet and the drill-down list.
#include "charts/bar_chart.h"
#include "features/investments/investments_model.h"
#include "features/transactions/transactions_model.h"
#include "ledger_fixtures.h"
#include "page_stack_rig.h"

#include <gtest/gtest.h>

using Fixtures::local;

TEST(InvestmentsModel, MonthlyAverageRoundsTheMeanOfTheMonthsAboveZero)
{
    struct Case
    {
        QList<qint64> months; // net amount of consecutive months ending with this one; below 0 a refund
        qint64 average;
    };
    // Each list ends with the current month, and the average is that of the entries above zero.
    const Case cases[] = {
        {{100, 200}, 150},
        {{1, 2}, 2},           // 1.5: halves away from zero
        {{1, 1, 2}, 1},        // 1.33
        {{3, 3, 2}, 3},        // 2.67
        {{5, 0, -7}, 5},       // months at or below zero do not count
        {{-4, -1}, 0},         // none above zero
        {{10000, 10001, 10001}, 10001},
    };
    for (const Case &c : cases) {
        // A new ledger for each case keeps one case's months out of the next.
        Fixtures::Ledger ledger(local(2025, 12, 15, 18));
        const QString wallet = ledger.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
        QList<Transaction> list;
        for (int i = 0; i < c.months.size(); ++i) {
            // Months are counted back from December, e.g. three values fall in October, November
            // and December 2025.
            const Instant at = local(2025, 12 - int(c.months.size()) + 1 + i, 3, 10);
            const qint64 amount = c.months[i];
            // A zero month gets no transaction at all.
            if (amount == 0)
                continue;
            // A month below zero: a deposit of 1 and a larger refund.
            list << Fixtures::transaction(wallet, amount > 0 ? amount : 1, at, TransactionType::expense,
                                          QStringLiteral("investments"));
            // A refund of 1 − amount leaves the month at its value, e.g. −7 becomes a deposit of 1
            // and a refund of 8.
            if (amount < 0)
                list << Fixtures::transaction(wallet, 1 - amount, at, TransactionType::refund, QStringLiteral("investments"));
        }
        ledger.store->addTransactions(list);
        InvestmentsModel model;
        model.setStore(ledger.store.get());
        EXPECT_EQ(qint64(model.monthlyAverage()), c.average) << c.months.size() << " months from " << c.months.first();
    }
}

namespace {

// A year of a monthly SIP and a few other moves before Monday 15 December 2025: February
// ends below zero (a refund larger than its SIP), a deposit matured in November, and one
// SIP from December 2024 lies outside the twelve months.
void seedInvestments(UiRig &rig)
{
    rig.clock.set(local(2025, 12, 15, 18));
    const QString wallet = rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
    QList<Transaction> list;
    auto add = [&](const char *merchant, qint64 amount, Instant at, TransactionType type = TransactionType::expense) {
        Transaction t = Fixtures::transaction(wallet, amount, at, type, QStringLiteral("investments"));
        t.merchant = QString::fromUtf8(merchant);
        list << t;
    };
    // Twelve SIPs of 500000, one on the 5th of each month of 2025.
    for (int month = 1; month <= 12; ++month)
        add("Index fund SIP", 500000, local(2025, month, 5, 10));
    // The December 2024 SIP still counts in the all-time drill-down below.
    add("Index fund SIP", 500000, local(2024, 12, 5, 10));
    // February's refund of 800000 against its 500000 SIP leaves the month at −300000.
    add("Smallcase", 800000, local(2025, 2, 12, 11), TransactionType::refund);
    add("PPF", 2000000, local(2025, 4, 10, 12));
    add("PPF", 1500000, local(2025, 10, 10, 12));
    add("Digital gold", 300000, local(2025, 9, 1, 19));
    add("Fixed deposit", 2500000, local(2025, 11, 20, 9), TransactionType::income);
    // The one transaction outside the investments category; none of the investments checks count
    // it.
    Transaction lunch = Fixtures::transaction(wallet, 45000, local(2025, 12, 14, 13));
    lunch.merchant = QStringLiteral("Corner cafe");
    list << lunch;
    rig.store->addTransactions(list);
}

// Looks up the page's own transaction sheet by object name; returns null while no sheet is open.
QObject *pageSheet(PageStackRig &p)
{
    return p.root->findChild<QObject *>(QStringLiteral("pageTransactionSheet"));
}

} // namespace

TEST(InvestmentsPage, EmptyWalletExplainsAndRecordsAnInvestment)
{
    PageStackRig p;
    p.rig.clock.set(local(2025, 12, 15, 18));
    p.rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main"));
    QQuickItem *page = p.open("openInvestments");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->property("model").value<InvestmentsModel *>()->empty());
    EXPECT_TRUE(p.rig.find(QStringLiteral("noInvestments")));
    EXPECT_FALSE(p.rig.find(QStringLiteral("investmentTiles")));
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("How investments work in Kovani")));
    p.shotEverywhere(QStringLiteral("investments-empty"));

    p.rig.click(p.rig.find(QStringLiteral("recordInvestment")));
    p.rig.settle(400);
    QObject *sheet = pageSheet(p);
    ASSERT_TRUE(sheet);
    QObject *form = sheet->property("form").value<QObject *>();
    // A new entry of type 0 with the investments category already chosen.
    EXPECT_EQ(form->property("type").toInt(), 0);
    EXPECT_EQ(form->property("categoryId").toString(), QStringLiteral("investments"));
    p.press(Qt::Key_Escape);
    // The first Escape only closes the sheet, leaving the pushed page in place.
    EXPECT_TRUE(p.rig.find(QStringLiteral("investmentsPage"))) << "Escape closed the sheet only";
}

TEST(InvestmentsPage, ShowsTheYearWithReadOutsPlacesAndRecentMoves)
{
    PageStackRig p;
    seedInvestments(p.rig);
    QQuickItem *page = p.open("openInvestments");
    ASSERT_TRUE(page);
    auto *model = page->property("model").value<InvestmentsModel *>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->totalCaption(), QStringLiteral("₹25K taken out"));
    EXPECT_TRUE(p.rig.find(QStringLiteral("stillInvested")));
    EXPECT_EQ(model->monthValues().at(1).toDouble(), 0) << "February, below zero, is drawn as 0";
    EXPECT_EQ(model->monthLabels().first(), QStringLiteral("Jan"));
    EXPECT_EQ(model->places().size(), 3) << "Smallcase, refunded past zero, is left out";
    EXPECT_EQ(model->recent().size(), 8);
    p.shotEverywhere(QStringLiteral("investments-page"));

    // Touching a bar reads out its month and amount.
    auto *chart = qobject_cast<BarChart *>(p.rig.find(QStringLiteral("investedChart")));
    ASSERT_TRUE(chart);
    p.rig.reveal(chart);
    p.rig.settle(100);
    // Bar 9 is October, since bar 0 is January. The point is 12 px below the bar's anchor.
    const QPointF october = chart->mapToScene(chart->anchorOf(9) + QPointF(0, 12));
    QTest::mouseClick(&p.rig.window, Qt::LeftButton, Qt::NoModifier, october.toPoint());
    p.rig.settle(200);
    EXPECT_EQ(chart->selectedIndex(), 9);
    QQuickItem *readout = p.rig.find(QStringLiteral("investedReadout"));
    ASSERT_TRUE(readout);
    // October has the SIP of 500000 and PPF of 1500000, which make 2000000 minor units, shown as
    // ₹20K.
    EXPECT_EQ(readout->property("lines").toStringList(), (QStringList{QStringLiteral("Oct 2025"), QStringLiteral("₹20K")}));
    p.rig.shotThemes(QStringLiteral("investments-readout-1240"));
    // Hovering another bar reads that one out while the pointer stays.
    QTest::mouseMove(&p.rig.window, chart->mapToScene(chart->anchorOf(3) + QPointF(0, 12)).toPoint());
    p.rig.settle(100);
    // April has the SIP of 500000 and PPF of 2000000, shown as ₹25K.
    EXPECT_EQ(readout->property("lines").toStringList(), (QStringList{QStringLiteral("Apr 2025"), QStringLiteral("₹25K")}));
    // Moves the pointer off the chart before the resize so no hover read-out stays.
    QTest::mouseMove(&p.rig.window, QPoint(5, 5));
    p.rig.settle(50);
    p.rig.resize({800, 820});
    p.rig.settle(100);
    p.rig.reveal(chart);
    p.rig.shotThemes(QStringLiteral("investments-readout-800"));
    p.rig.resize({1240, 820});
    p.rig.settle(100);

    // A recent move opens in the page's own sheet; "See all" lists every move of the category.
    p.rig.click(p.rig.findText(QStringLiteral("Fixed deposit")));
    p.rig.settle(400);
    ASSERT_TRUE(pageSheet(p));
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Edit transaction")));
    p.press(Qt::Key_Escape);
    const int depth = p.depth();
    p.rig.click(p.rig.find(QStringLiteral("seeAllInvestments")));
    p.rig.settle(400);
    EXPECT_EQ(p.depth(), depth + 1);
    QQuickItem *list = p.rig.find(QStringLiteral("transactionsDrillDown"));
    ASSERT_TRUE(list);
    auto *transactions = list->property("model").value<TransactionsModel *>();
    EXPECT_TRUE(transactions->period().isAllTime());
    EXPECT_EQ(transactions->categoryIds(), QStringList{QStringLiteral("investments")});
    // Eighteen: thirteen SIPs (the December 2024 one included, since the period is all time),
    // Smallcase, two PPF, gold and the fixed deposit.
    EXPECT_EQ(transactions->visibleCount(), 18);
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Investments & savings")));
    p.shotEverywhere(QStringLiteral("investments-see-all"));
    p.press(Qt::Key_Escape);
    EXPECT_EQ(p.depth(), depth);
}

TEST(InvestmentsPage, NothingInTheLastYearReplacesTheChart)
{
    PageStackRig p;
    p.rig.clock.set(local(2025, 12, 15, 18));
    const QString wallet = p.rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
    // June 2023 is more than twelve months before the clock's December 2025.
    Transaction old = Fixtures::transaction(wallet, 1000000, local(2023, 6, 1, 10), TransactionType::expense,
                                            QStringLiteral("investments"));
    old.merchant = QStringLiteral("PPF");
    p.rig.store->addTransaction(old);
    QQuickItem *page = p.open("openInvestments");
    ASSERT_TRUE(page);
    EXPECT_FALSE(p.rig.find(QStringLiteral("investedChart")));
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Nothing put in during the last 12 months.")));
    EXPECT_FALSE(p.rig.find(QStringLiteral("stillInvested")));
    p.shotEverywhere(QStringLiteral("investments-quiet-year"));
}

TEST(InvestmentsPage, KeyboardSelectsBarsAndEscapeLeaves)
{
    PageStackRig p;
    seedInvestments(p.rig);
    ASSERT_TRUE(p.open("openInvestments"));
    auto *chart = qobject_cast<BarChart *>(p.rig.find(QStringLiteral("investedChart")));
    ASSERT_TRUE(chart);
    // Tab walks the page's controls in order until the chart has the keyboard.
    for (int i = 0; i < 12 && !chart->hasActiveFocus(); ++i)
        p.press(Qt::Key_Tab);
    ASSERT_TRUE(chart->hasActiveFocus());
    // End picks the last of the twelve bars, December; Left then steps to November.
    p.press(Qt::Key_End);
    EXPECT_EQ(chart->selectedIndex(), 11);
    p.press(Qt::Key_Left);
    EXPECT_EQ(chart->selectedIndex(), 10);
    p.rig.reveal(chart);
    p.rig.shotThemes(QStringLiteral("investments-chart-focus-1240"));
    p.press(Qt::Key_Escape);
    EXPECT_EQ(chart->selectedIndex(), -1) << "Escape clears the selection first";
    EXPECT_TRUE(p.rig.find(QStringLiteral("investmentsPage")));
    p.press(Qt::Key_Escape);
    EXPECT_FALSE(p.rig.find(QStringLiteral("investmentsPage")));
}
