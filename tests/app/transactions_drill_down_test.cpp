// SPDX-License-Identifier: GPL-3.0-or-later
// The transactions page pushed on its own: a title, a custom period and a category, rows that
// open a sheet of their own, and Escape and back that leave it.
#include "analytics/period_selection.h"
#include "features/transactions/transactions_model.h"
#include "ledger_fixtures.h"
#include "page_stack_rig.h"
#include "scoped_time_zone.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Takes a UTC wall time. The names in `kMoments` give the London time instead, so utc(2025, 3, 30,
// 1, 30) is 02:30 BST.
Instant utc(int y, int mo, int d, int h, int mi)
{
    return Instant::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC));
}

struct Moment
{
    const char *name;
    Instant at;
};

// Around both clock changes of 2025 in London: 30 March skips 01:00-02:00 (a 23-hour day),
// 26 October repeats 01:00-02:00 (a 25-hour day). Names say the local time.
const Moment kMoments[] = {
    {"Sat 29 Mar 23:59", utc(2025, 3, 29, 23, 59)},
    {"Sun 30 Mar 00:00", utc(2025, 3, 30, 0, 0)},
    {"Sun 30 Mar 02:30 BST", utc(2025, 3, 30, 1, 30)},
    {"Sun 30 Mar 23:59 BST", utc(2025, 3, 30, 22, 59)},
    {"Mon 31 Mar 00:00 BST", utc(2025, 3, 30, 23, 0)},
    {"Sat 25 Oct 23:59 BST", utc(2025, 10, 25, 22, 59)},
    {"Sun 26 Oct 00:00 BST", utc(2025, 10, 25, 23, 0)},
    {"Sun 26 Oct 01:30 BST", utc(2025, 10, 26, 0, 30)},
    {"Sun 26 Oct 01:30 GMT", utc(2025, 10, 26, 1, 30)},
    {"Sun 26 Oct 23:59 GMT", utc(2025, 10, 26, 23, 59)},
    {"Mon 27 Oct 00:00 GMT", utc(2025, 10, 27, 0, 0)},
};

} // namespace

TEST(TransactionsDrillDown, CustomRangeAcrossAClockChangeHoldsExactlyItsLocalDays)
{
    // Puts the test in London time, so the custom range's day bounds follow both 2025 clock
    // changes.
    ScopedTimeZone london("Europe/London");
    // The ledger's clock is 1 December 2025, after every moment.
    Fixtures::Ledger ledger(Fixtures::local(2025, 12, 1));
    const QString wallet = ledger.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
    for (const Moment &m : kMoments) {
        // Every moment gets the same amount and the default type. The merchant carries the
        // moment's name, so the list can be compared by name.
        Transaction t = Fixtures::transaction(wallet, 10000, m.at);
        t.merchant = QString::fromLatin1(m.name);
        ledger.store->addTransaction(t);
    }
    TransactionsModel model;
    model.setStore(ledger.store.get());

    struct Case
    {
        QDate first;
        QDate last;
        QStringList expected; // newest first, as the list shows them
    };
    // The 30 March case spans UTC 00:00 to 22:59, a 23-hour day. The 26 October case keeps both
    // 01:30s (UTC 00:30 and 01:30). In the last case, 25 October ends at UTC 22:59, so "Sun 26 Oct
    // 00:00 BST" (UTC 23:00 on the 25th) is left out.
    const Case cases[] = {
        {{2025, 3, 30}, {2025, 3, 30}, {"Sun 30 Mar 23:59 BST", "Sun 30 Mar 02:30 BST", "Sun 30 Mar 00:00"}},
        {{2025, 3, 29}, {2025, 3, 31},
         {"Mon 31 Mar 00:00 BST", "Sun 30 Mar 23:59 BST", "Sun 30 Mar 02:30 BST", "Sun 30 Mar 00:00", "Sat 29 Mar 23:59"}},
        {{2025, 10, 26}, {2025, 10, 26},
         {"Sun 26 Oct 23:59 GMT", "Sun 26 Oct 01:30 GMT", "Sun 26 Oct 01:30 BST", "Sun 26 Oct 00:00 BST"}},
        {{2025, 10, 27}, {2025, 10, 27}, {"Mon 27 Oct 00:00 GMT"}},
        {{2025, 3, 31}, {2025, 10, 25}, {"Sat 25 Oct 23:59 BST", "Mon 31 Mar 00:00 BST"}},
    };
    for (const Case &c : cases) {
        model.setPeriod(PeriodSelection::custom(c.first, c.last));
        QStringList shown;
        // Counts only transaction rows and skips the day headers and totals.
        for (int r = 0; r < model.rowCount(); ++r) {
            const QModelIndex i = model.index(r);
            if (i.data(TransactionsModel::KindRole).toInt() == TransactionsModel::TransactionRow)
                shown << i.data(TransactionsModel::MerchantRole).toString();
        }
        // Tags a failure with the case's first day.
        EXPECT_EQ(shown, c.expected) << qPrintable(c.first.toString(Qt::ISODate));
    }
}

namespace {

// Investments and food over a few months before Monday 15 December 2025.
void seedLedger(UiRig &rig)
{
    // The clock is 18:00 on 15 December. Six months run from July to December, each with a 500000
    // investment SIP on the 5th and a default-category lunch on the 6th.
    rig.clock.set(Fixtures::local(2025, 12, 15, 18));
    const QString wallet = rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
    QList<Transaction> list;
    for (int i = 0; i < 6; ++i) {
        Transaction sip = Fixtures::transaction(wallet, 500000, Fixtures::local(2025, 7 + i, 5, 10), TransactionType::expense,
                                                QStringLiteral("investments"));
        sip.merchant = QStringLiteral("Index fund SIP");
        Transaction lunch = Fixtures::transaction(wallet, 45000 + 1000 * i, Fixtures::local(2025, 7 + i, 6, 13));
        lunch.merchant = QStringLiteral("Corner cafe");
        list << sip << lunch;
    }
    // Added in one batch.
    rig.store->addTransactions(list);
}

} // namespace

TEST(TransactionsDrillDown, PushedWithATitleRangeAndCategoryOpensItsOwnSheetAndLeavesOnEscape)
{
    PageStackRig p;
    seedLedger(p.rig);
    // Taken as a baseline, so each later depth check is relative to the pages already stacked.
    const int base = p.depth();
    // Pushes with a title, a September–November custom period and the investments category. Only
    // the SIPs of September, October and November fall in it, three in all.
    QQuickItem *page = p.open("openTransactions", QStringLiteral("Investments & savings"),
                              QVariant::fromValue(PeriodSelection::custom(QDate(2025, 9, 1), QDate(2025, 11, 30))),
                              QStringLiteral("investments"));
    ASSERT_TRUE(page);
    EXPECT_EQ(p.depth(), base + 1);
    auto *model = page->property("model").value<TransactionsModel *>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->categoryIds(), QStringList{QStringLiteral("investments")});
    EXPECT_EQ(model->visibleCount(), 3);
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Investments & savings")));
    EXPECT_FALSE(p.rig.showsText(QStringLiteral("Corner cafe")));
    // With a title given, the usual "Transactions" heading must not show.
    EXPECT_FALSE(p.rig.showsText(QStringLiteral("Transactions"))) << "the title replaces the heading";
    p.shotEverywhere(QStringLiteral("drilldown-range"));

    // A row opens a transaction sheet above the page; Escape closes the sheet first, then the page.
    p.rig.click(p.rig.findText(QStringLiteral("Index fund SIP")));
    // Waits for the sheet to open before its text is checked.
    p.rig.settle(400);
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Edit transaction")));
    p.rig.shotThemes(QStringLiteral("drilldown-sheet"));
    // The first Escape closes only the sheet, so the page stays at `base + 1`.
    p.press(Qt::Key_Escape);
    EXPECT_FALSE(p.rig.showsText(QStringLiteral("Edit transaction")));
    EXPECT_EQ(p.depth(), base + 1);
    // The second Escape pops the page.
    p.press(Qt::Key_Escape);
    EXPECT_EQ(p.depth(), base);

    // The back button leaves too; an all-time page lists every move of the category.
    page = p.open("openTransactions", QStringLiteral("Investments & savings"), QVariant(), QStringLiteral("investments"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->property("model").value<TransactionsModel *>()->visibleCount(), 6);
    // The back button pops the page, just as Escape did.
    p.rig.click(p.rig.find(QStringLiteral("pageBack")));
    EXPECT_EQ(p.depth(), base);
}
