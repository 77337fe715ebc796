// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/transactions/transactions_model.h"
#include "ledger_fixtures.h"
#include "receipts/receipts.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the transactions page through the offscreen rig over a seeded ledger. Each test checks
// visible texts, the page's TransactionsModel and signals, and writes light and dark screenshots.
// seed fixes the clock, adds one INR wallet and 40 transactions, and returns the id of the newest.
// loadSeeded then loads the page and reads its "model" property, which later tests drive directly
// or through clicks, typing and swipes.
const QString kPage = QStringLiteral("features/transactions/TransactionsPage.qml");

// About forty transactions over three weeks before Saturday 15 March 2025, one with a receipt.
QString seed(UiRig &rig)
{
    // Fixes the rig's clock at 18:00 on Saturday 15 March 2025, the day the newest seeded rows
    // fall on, before any wallet or transaction is stored.
    rig.clock.set(Fixtures::local(2025, 3, 15, 18));
    const QString wallet = rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
    struct Kind
    {
        const char *merchant;
        const char *category;
        qint64 amount;
        TransactionType type;
    };
    // Each generated transaction takes its merchant, category and base amount in minor units from
    // this table, cycling by i % 5.
    const Kind kinds[] = {
        {"Swiggy", "food", 34900, TransactionType::expense},   {"Uber", "transport", 21850, TransactionType::expense},
        {"Big Basket", "groceries", 156000, TransactionType::expense},
        {"Blue Tokai", "food", 28000, TransactionType::expense}, {"Ola", "transport", 18900, TransactionType::expense},
    };
    QList<Transaction> list;
    // 38 generated rows plus the salary and the refund make the 40 that the other tests expect
    // visibleCount to report when unfiltered.
    for (int i = 0; i < 38; ++i) {
        const Kind &k = kinds[i % 5];
        // The day steps back from the 15th as i grows, the hour cycles 20, 16, 12, and the minute
        // is (i*17) % 60. For example, i = 1 lands on the 15th at 16:17, and i = 2 on the 14th
        // (42/38 = 1) at 12:34.
        const Instant at = Fixtures::local(2025, 3, 15 - (i * 21) / 38, 20 - (i % 3) * 4, (i * 17) % 60);
        // Amounts vary by up to 6000 minor units on top of the kind's base. For example, i = 1 is
        // Uber at 21850 + 1000 = 22850.
        Transaction t = Fixtures::transaction(wallet, k.amount + 1000 * (i % 7), at, k.type, QString::fromLatin1(k.category));
        t.merchant = QString::fromLatin1(k.merchant);
        list << t;
    }
    Transaction salary = Fixtures::transaction(wallet, 8500000, Fixtures::local(2025, 3, 1, 9), TransactionType::income,
                                               QStringLiteral("salary"));
    salary.merchant = QStringLiteral("Acme Corp");
    Transaction refund = Fixtures::transaction(wallet, 49900, Fixtures::local(2025, 3, 14, 11), TransactionType::refund,
                                               QStringLiteral("groceries"));
    refund.merchant = QStringLiteral("Big Basket");
    list << salary << refund;
    rig.store->addTransactions(list);
    // The first list entry is i = 0: Swiggy, on the 15th at 20:00, the latest of all. The delete
    // test relies on it showing as the first row.
    return list.first().id;
}

// The page over the seeded ledger; yields its list model.
TransactionsModel *loadSeeded(UiRig &rig)
{
    seed(rig);
    QQuickItem *page = rig.load(kPage);
    // A page that failed to load gives a null model, which each caller checks with ASSERT_TRUE
    // before using it.
    return page ? page->property("model").value<TransactionsModel *>() : nullptr;
}

} // namespace

TEST(TransactionsPage, ShowsDayCardsAndTheSummaryAtEveryWidth)
{
    QTemporaryDir folder;
    Receipts receipts(folder.path());
    UiRig rig;
    const QString withReceipt = seed(rig);
    // Stores receipt bytes under the Swiggy transaction's id. The context gets the receipt store
    // before the page loads, so the page sees it from creation.
    ASSERT_TRUE(receipts.save(withReceipt, QByteArrayLiteral("jpeg")));
    rig.context->setReceipts(&receipts);
    QQuickItem *page = rig.load(kPage);
    ASSERT_TRUE(page);
    rig.settle(100);
    for (const QString &text :
         {QStringLiteral("Transactions"), QStringLiteral("Search merchant, note or category"), QStringLiteral("All"),
          QStringLiteral("Expense"), QStringLiteral("Income"), QStringLiteral("Refund"), QStringLiteral("All time"),
          QStringLiteral("All categories"), QStringLiteral("Today"), QStringLiteral("Yesterday"), QStringLiteral("Total"),
          QStringLiteral("Shown here"), QStringLiteral("Where it went"), QStringLiteral("Biggest expense")})
        EXPECT_TRUE(rig.showsText(text)) << qPrintable(text);
    // At the rig's default 1240-pixel width the summary panel is 340 wide.
    EXPECT_EQ(rig.find(QStringLiteral("summaryPanel"))->width(), 340);
    rig.shot(QStringLiteral("transactions-list-light"));
    rig.setDark(true);
    rig.shot(QStringLiteral("transactions-list-dark"));

    rig.resize({1600, 900});
    rig.settle(50);
    // Widening the window to 1600 widens the panel to 420.
    EXPECT_EQ(rig.find(QStringLiteral("summaryPanel"))->width(), 420);
    rig.shot(QStringLiteral("transactions-wide-dark"));
    rig.setDark(false);
    rig.shot(QStringLiteral("transactions-wide-light"));

    rig.resize({800, 820});
    rig.settle(50);
    // find skips invisible items, so null here means the panel is hidden or not created at 800
    // pixels.
    EXPECT_EQ(rig.find(QStringLiteral("summaryPanel")), nullptr);
    rig.shot(QStringLiteral("transactions-narrow-light"));
    rig.setDark(true);
    rig.shot(QStringLiteral("transactions-narrow-dark"));
}

TEST(TransactionsPage, SearchTypedInTheFieldNarrowsTheList)
{
    UiRig rig;
    TransactionsModel *model = loadSeeded(rig);
    ASSERT_TRUE(model);
    QQuickItem *field = rig.find(QStringLiteral("searchField"));
    ASSERT_TRUE(field);
    rig.type(field, QStringLiteral("uber"));
    // A longer wait than the default 30 ms before the model's query is checked.
    rig.settle(250);
    EXPECT_EQ(model->query(), QStringLiteral("uber"));
    EXPECT_TRUE(rig.showsText(QStringLiteral("Uber")));
    EXPECT_FALSE(rig.showsText(QStringLiteral("Swiggy")));
    // The totals line the page shows must be exactly the model's own text for the narrowed list.
    EXPECT_TRUE(rig.showsText(model->totalsLine()));
    rig.shot(QStringLiteral("transactions-search-light"));

    // The clear button empties the query and brings back the rows the search hid.
    rig.click(rig.find(QStringLiteral("clearSearch")));
    rig.settle(50);
    EXPECT_EQ(model->query(), QString());
    EXPECT_TRUE(rig.showsText(QStringLiteral("Swiggy")));
}

TEST(TransactionsPage, FilteredEmptyAndClearFilters)
{
    UiRig rig;
    TransactionsModel *model = loadSeeded(rig);
    ASSERT_TRUE(model);
    model->setCategoryIds({QStringLiteral("food"), QStringLiteral("transport")});
    // The seed holds nothing in 2024, so this period leaves the list empty and shows the
    // filtered-empty state.
    model->setPeriod(PeriodSelection::custom(QDate(2024, 1, 1), QDate(2024, 1, 31)));
    rig.settle(50);
    // The chip label counts the two selected categories, and the summary has no totals to show.
    for (const QString &text : {QStringLiteral("Nothing matches these filters."), QStringLiteral("Clear filters"),
                                QStringLiteral("2 categories"), QStringLiteral("Nothing to add up.")})
        EXPECT_TRUE(rig.showsText(text)) << qPrintable(text);
    rig.shot(QStringLiteral("transactions-filtered-empty-light"));
    rig.setDark(true);
    rig.shot(QStringLiteral("transactions-filtered-empty-dark"));

    rig.clickText(QStringLiteral("Clear filters"));
    rig.settle(50);
    // Clear filters resets both the categories and the period, so all 40 rows return.
    EXPECT_FALSE(model->filtered());
    EXPECT_EQ(model->visibleCount(), 40);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Today")));
}

TEST(TransactionsPage, EmptyWalletAndTitledPage)
{
    UiRig rig;
    rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main"));
    // The title property replaces the "Transactions" heading, and the category is preset through
    // initialCategoryId.
    rig.load(kPage, {{QStringLiteral("title"), QStringLiteral("Food & dining")},
                     {QStringLiteral("initialCategoryId"), QStringLiteral("food")}});
    rig.settle(50);
    // The wallet has no transactions at all, so the page shows the empty-ledger text, not the
    // filtered-empty one with its Clear filters button, even with a category preset.
    EXPECT_TRUE(rig.showsText(QStringLiteral("No transactions yet. Use the + button to add one.")));
    EXPECT_FALSE(rig.showsText(QStringLiteral("Clear filters")));
    EXPECT_FALSE(rig.showsText(QStringLiteral("Transactions")));
    EXPECT_TRUE(rig.showsText(QStringLiteral("Food & dining")));
    rig.shot(QStringLiteral("transactions-empty-light"));
    rig.setDark(true);
    rig.shot(QStringLiteral("transactions-empty-dark"));
}

TEST(TransactionsPage, RowsOpenAndDeleteAfterAsking)
{
    UiRig rig;
    TransactionsModel *model = loadSeeded(rig);
    ASSERT_TRUE(model);
    // The list's grandparent is the page item that declares the openTransaction signal spied on
    // below.
    QQuickItem *page = rig.find(QStringLiteral("transactionsList"))->parentItem()->parentItem();
    QSignalSpy opened(page, SIGNAL(openTransaction(QString)));
    QSignalSpy toasts(rig.context->toasts(), &ToastCenter::toastRequested);
    QQuickItem *row = rig.find(QStringLiteral("transactionRow"));
    ASSERT_TRUE(row);
    // A tap on the first row emits openTransaction once, carrying that row's transactionId.
    rig.click(row);
    ASSERT_EQ(opened.size(), 1);
    const QString id = opened.at(0).at(0).toString();
    EXPECT_EQ(id, row->property("transactionId").toString());

    // Half a swipe shows the delete background inside the row's card; letting go puts it back.
    const QPoint from = row->mapToScene(QPointF(row->width() - 40, row->height() / 2)).toPoint();
    // Presses 40 pixels in from the row's right edge, then drags 8 steps of 20 pixels, 160 in all,
    // to the left.
    QTest::mousePress(&rig.window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(&rig.window, from - QPoint(step * 20, 0));
    rig.settle(50);
    // A leftward drag gives the row's swipe a negative position while the button is still held.
    EXPECT_LT(row->property("swipe").value<QObject *>()->property("position").toReal(), 0);
    // shotThemes already ends on the light theme; setting it again keeps the remaining steps in
    // light.
    rig.shotThemes(QStringLiteral("transactions-swipe"));
    rig.setDark(false);
    QTest::mouseRelease(&rig.window, Qt::LeftButton, {}, from - QPoint(160, 0));
    // Releasing at a half swipe and waiting 400 ms lets the row settle. The spy count must stay at
    // 1, because the drag did not count as a tap.
    rig.settle(400);
    ASSERT_TRUE(opened.size() == 1) << "a swipe is not a tap";

    // What the swipe asks for once it has revealed the delete background.
    QMetaObject::invokeMethod(row, "deleteAsked");
    // deleteAsked was invoked directly on the row, so the confirmation dialog opens without a full
    // swipe.
    rig.settle(100);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Delete transaction?")));
    EXPECT_TRUE(rig.showsText(QStringLiteral("“Swiggy” will be removed. You can undo this briefly.")));
    rig.shot(QStringLiteral("transactions-delete-light"));
    rig.setDark(true);
    rig.shot(QStringLiteral("transactions-delete-dark"));
    // Confirming removes the row (40 becomes 39) and raises one toast naming the merchant.
    rig.clickText(QStringLiteral("Delete"));
    rig.settle(100);
    EXPECT_EQ(model->visibleCount(), 39);
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.at(0).at(0).toString(), QStringLiteral("Deleted “Swiggy”"));
}

TEST(TransactionsPage, CategoryMenuStaysOpenWhilePicking)
{
    UiRig rig;
    TransactionsModel *model = loadSeeded(rig);
    ASSERT_TRUE(model);
    // The chip opens the category menu, with entries beyond the seeded categories, such as
    // Electronics & gadgets.
    rig.click(rig.find(QStringLiteral("categoryChip")));
    rig.settle(100);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Electronics & gadgets")));
    // Two clicks in a row select both categories, because the menu stays open after each pick.
    rig.clickText(QStringLiteral("Books"));
    rig.clickText(QStringLiteral("Education"));
    rig.settle(50);
    EXPECT_EQ(model->categoryIds(), (QStringList{QStringLiteral("books"), QStringLiteral("education")}));
    EXPECT_TRUE(rig.showsText(QStringLiteral("Electronics & gadgets")));
    rig.shot(QStringLiteral("transactions-categories-light"));
    rig.setDark(true);
    rig.shot(QStringLiteral("transactions-categories-dark"));

    // The keyboard: End, then Up to the one before the last, Enter ticks it and the menu stays.
    QQuickItem *list = rig.find(QStringLiteral("categoryMenuList"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->hasActiveFocus());
    // The list's row count, used to find the second-to-last entry after End then Up.
    const int count = list->property("count").toInt();
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Up})
        QTest::keyClick(&rig.window, key);
    rig.settle();
    EXPECT_EQ(list->property("currentIndex").toInt(), count - 2);
    // The option at count - 2 matches the menu row at that index only if categoryOptions and the
    // list share one order.
    const QString picked = model->categoryOptions().at(count - 2).toMap().value(QStringLiteral("id")).toString();
    ASSERT_FALSE(model->categoryIds().contains(picked));
    // Return ticks the current entry; the menu list is still found afterwards, so it stayed open
    // and visible.
    QTest::keyClick(&rig.window, Qt::Key_Return);
    rig.settle();
    EXPECT_TRUE(model->categoryIds().contains(picked));
    EXPECT_TRUE(rig.find(QStringLiteral("categoryMenuList")));
    rig.shot(QStringLiteral("transactions-categories-keys-dark"));
}
