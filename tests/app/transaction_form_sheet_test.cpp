// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipt_test_images.h"
#include "transaction_sheet_bench.h"

#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TransactionSheet, NewExpenseFormShowsEveryPartAtBothWidths)
{
    // Both sizes are 820 high: one wide, one at 800. The seeded payees make the Frequent row
    // appear.
    for (const QSize size : {QSize(1240, 820), QSize(800, 820)}) {
        SheetBench bench(size);
        bench.seedPayees();
        ASSERT_TRUE(bench.open());
        for (const char *text : {"New transaction", "Expense", "Income", "Refund", "Amount (INR)",
                                 "Tip: type a sum like 250+120", "+", "−", "×", "÷", "Split bill",
                                 "Merchant or payee", "Frequent", "Swiggy", "Uber", "Category", "Food & dining",
                                 "Mar 15, 2025", "Today", "Yesterday", "Attach receipt", "Note (optional)",
                                 "Add transaction"})
            EXPECT_TRUE(bench.rig.showsText(QString::fromUtf8(text))) << text;
        // "Add again" belongs to editing only and must not show on a new form.
        EXPECT_FALSE(bench.rig.showsText(QStringLiteral("Add again")));
        // Each width gets its own screenshot name so the two runs don't overwrite each other.
        bench.rig.shotThemes(size.width() == 800 ? QStringLiteral("transaction-form-new-narrow")
                                                 : QStringLiteral("transaction-form-new"));
    }
}

TEST(TransactionSheet, TypingAnExpressionAndSavingStoresTheTotal)
{
    SheetBench bench;
    bench.open();
    QSignalSpy finished(bench.sheet, SIGNAL(finished(bool)));
    bench.rig.type(bench.rig.find(QStringLiteral("amountField")), QStringLiteral("250+120"));
    // A typed sum shows its total and offers "= Use total".
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("= ₹370.00")));
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("= Use total")));
    // The first try fails because the merchant is empty. The error shows and the sheet stays open
    // without emitting finished.
    bench.rig.clickText(QStringLiteral("Add transaction"));
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("Enter a name for this transaction")));
    EXPECT_TRUE(finished.isEmpty());
    bench.rig.type(bench.rig.find(QStringLiteral("merchantField")), QStringLiteral("Swiggy"));
    bench.rig.clickText(QStringLiteral("Add transaction"));
    // settle lets the closing run before the spy is read. finished carries true for a save, and
    // 250+120 is stored as 37000.
    bench.rig.settle(100);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished.first().first().toBool());
    ASSERT_EQ(bench.rig.store->transactions().size(), 1);
    EXPECT_EQ(bench.rig.store->transactions().begin()->amountMinor, 37000);
}

TEST(TransactionSheet, EditFormWithReceiptOffersAddAgainAndDelete)
{
    for (const QSize size : {QSize(1240, 820), QSize(800, 820)}) {
        SheetBench bench(size);
        const QString id = bench.add(QStringLiteral("Big Basket"), 156000, Fixtures::local(2025, 3, 14, 18, 30),
                                     TransactionType::expense, QStringLiteral("groceries"));
        ASSERT_TRUE(bench.receipts.save(id, receiptJpeg()));
        ASSERT_TRUE(bench.open({{QStringLiteral("existingId"), id}}));
        // 156000 minor units show as "1560.00" and the stored category as "Groceries".
        for (const char *text : {"Edit transaction", "1560.00", "Big Basket", "Groceries", "Mar 14, 2025",
                                 "Receipt attached", "Kept on this device only", "Save changes", "Add again",
                                 "Delete transaction"})
            EXPECT_TRUE(bench.rig.showsText(QString::fromUtf8(text))) << text;
        // Frequent payees are hidden while editing.
        EXPECT_FALSE(bench.rig.showsText(QStringLiteral("Frequent")));
        // The sheet is scrolled to its end so the screenshot shows the receipt and the bottom
        // actions.
        bench.scrollToEnd();
        bench.rig.shotThemes(size.width() == 800 ? QStringLiteral("transaction-form-edit-narrow")
                                                 : QStringLiteral("transaction-form-edit"));
    }
}

TEST(TransactionSheet, AddAgainClosesAndAsksForANewFormFromTheTemplate)
{
    SheetBench bench;
    const QString id = bench.add(QStringLiteral("Gym"), 150000, Fixtures::local(2025, 2, 10), TransactionType::expense,
                                 QStringLiteral("health"));
    bench.open({{QStringLiteral("existingId"), id}});
    QSignalSpy finished(bench.sheet, SIGNAL(finished(bool)));
    QSignalSpy again(bench.sheet, SIGNAL(addAgain(QString)));
    // "Add again" ends the sheet with finished(false) and emits addAgain with the edited id.
    // Opening the next sheet from that id is left to the caller, as reopen does here.
    bench.rig.clickText(QStringLiteral("Add again"));
    bench.rig.settle(100);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.first().first().toBool());
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.first().first().toString(), id);

    bench.reopen({{QStringLiteral("templateId"), id}});
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("New transaction")));
    // The copy opens as a new transaction dated today, March 15, with the template's amount.
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("Mar 15, 2025")));
    EXPECT_EQ(bench.form()->amount(), QStringLiteral("1500.00"));
}

TEST(TransactionSheet, DeletingAsksFirstThenClosesWithAnUndo)
{
    SheetBench bench;
    const QString id = bench.add(QStringLiteral("Dmart"), 54000, Fixtures::local(2025, 3, 12), TransactionType::expense,
                                 QStringLiteral("groceries"));
    bench.open({{QStringLiteral("existingId"), id}});
    QSignalSpy finished(bench.sheet, SIGNAL(finished(bool)));
    QSignalSpy toasts(bench.rig.context->toasts(), &ToastCenter::toastRequested);
    // Deleting first opens a confirmation. Only its "Delete" removes the transaction and ends the
    // sheet with true.
    bench.rig.clickText(QStringLiteral("Delete transaction"));
    bench.rig.settle(100);
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("Delete transaction?")));
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("“Dmart” will be removed. You can undo this briefly.")));
    bench.rig.clickText(QStringLiteral("Delete"));
    bench.rig.settle(100);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(bench.rig.store->transactions().size(), 0);
    ASSERT_EQ(toasts.size(), 1);
    // Argument 4 of the toast is the undo callback. Calling it brings the transaction back.
    toasts.first().at(4).value<QJSValue>().call();
    EXPECT_EQ(bench.rig.store->transactions().size(), 1);
}

TEST(TransactionSheet, DismissingStoresNothing)
{
    SheetBench bench;
    bench.open();
    QSignalSpy finished(bench.sheet, SIGNAL(finished(bool)));
    bench.rig.type(bench.rig.find(QStringLiteral("amountField")), QStringLiteral("120"));
    bench.rig.type(bench.rig.find(QStringLiteral("merchantField")), QStringLiteral("Cafe"));
    // Closing keeps nothing typed: finished carries false and the store stays empty.
    QMetaObject::invokeMethod(bench.sheet, "close");
    bench.rig.settle(100);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(bench.rig.store->transactions().size(), 0);
}

TEST(TransactionSheet, IncomeFormOffersFrequentPayers)
{
    SheetBench bench;
    bench.seedPayees();
    // The sheet opens with the income labels and payers. Swiggy and "Split bill" belong to
    // spending and do not show.
    bench.open({{QStringLiteral("initialType"), 1}});
    for (const char *text : {"Payer or source", "Frequent", "Acme Corp", "Freelance Studio", "Salary"})
        EXPECT_TRUE(bench.rig.showsText(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(bench.rig.showsText(QStringLiteral("Swiggy")));
    EXPECT_FALSE(bench.rig.showsText(QStringLiteral("Split bill")));
    // Clicking a frequent payer fills the merchant and the amount of that payer's transaction,
    // "6000.00".
    bench.rig.clickText(QStringLiteral("Freelance Studio"));
    EXPECT_EQ(bench.form()->merchant(), QStringLiteral("Freelance Studio"));
    EXPECT_EQ(bench.form()->amount(), QStringLiteral("6000.00"));
    bench.rig.shotThemes(QStringLiteral("transaction-form-income"));
}

TEST(TransactionSheet, InvestmentsShowHowTheyAreCounted)
{
    SheetBench bench;
    bench.open({{QStringLiteral("initialCategoryId"), QStringLiteral("investments")}});
    // A preset investments category shows its counting hint right away.
    EXPECT_TRUE(bench.rig.showsText(
        QStringLiteral("Counted as invested, not spent: it stays out of your spending and budgets, and adds to your "
                       "Investments total.")));
    bench.rig.shotThemes(QStringLiteral("transaction-form-investments"));
}

TEST(TransactionSheet, SplitDialogSharesTheBill)
{
    SheetBench bench;
    bench.open();
    bench.rig.type(bench.rig.find(QStringLiteral("amountField")), QStringLiteral("1000"));
    bench.rig.clickText(QStringLiteral("Split bill"));
    bench.rig.settle(100);
    // The dialog opens on the typed bill, shared by two by default: 1000 / 2 = 500.00.
    for (const char *text : {"Split the bill", "Whole bill (INR)", "1000.00", "People sharing, you included", "2",
                             "Your share: ₹500.00", "Cancel", "Use my share"})
        EXPECT_TRUE(bench.rig.showsText(QString::fromUtf8(text))) << text;
    QQuickItem *more = bench.rig.find(QStringLiteral("morePeople"));
    ASSERT_TRUE(more);
    bench.rig.click(more);
    // One more person gives 1000 / 3 rounded up to 333.34.
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("Your share: ₹333.34")));
    bench.rig.shotThemes(QStringLiteral("transaction-form-split"));
    bench.rig.clickText(QStringLiteral("Use my share"));
    bench.rig.settle(100);
    EXPECT_EQ(bench.form()->amount(), QStringLiteral("333.34"));
    // The amount takes the share. The note was empty, so it holds only the split line, with no
    // newline after it.
    EXPECT_EQ(bench.form()->note(), QStringLiteral("Split 3 ways · bill ₹1,000.00"));
}

TEST(TransactionSheet, PickedPhotoBecomesTheReceipt)
{
    SheetBench bench;
    bench.open();
    QImage photo(2000, 1000, QImage::Format_RGB32);
    photo.fill(Qt::white);
    const QString path = bench.folder.filePath(QStringLiteral("slip.png"));
    ASSERT_TRUE(photo.save(path));
    QObject *picker = nullptr;
    // The picker is found by its take(QVariant) method; if several children have one, the last
    // found is used.
    for (QObject *o : bench.sheet->findChildren<QObject *>()) {
        if (o->metaObject()->indexOfMethod("take(QVariant)") >= 0)
            picker = o;
    }
    ASSERT_TRUE(picker);
    QMetaObject::invokeMethod(picker, "take", Q_ARG(QVariant, QUrl::fromLocalFile(path)));
    bench.rig.settle(100);
    EXPECT_TRUE(bench.form()->hasReceipt());
    EXPECT_TRUE(bench.form()->receiptChanged());
    // The 2000×1000 picture is stored at 1600×800, smaller but with its 2:1 shape kept.
    // receiptChanged marks it as not yet saved.
    EXPECT_EQ(QImage::fromData(bench.form()->receipt()).size(), QSize(1600, 800));
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("Receipt attached")));
}

TEST(TransactionSheet, ReceiptViewerTakesTheWindowAndTheSheetComesBackAfter)
{
    SheetBench bench;
    const QString id = bench.add(QStringLiteral("Big Basket"), 156000, Fixtures::local(2025, 3, 14),
                                 TransactionType::expense, QStringLiteral("groceries"));
    ASSERT_TRUE(bench.receipts.save(id, receiptJpeg()));
    // The main view is loaded so the receipt viewer can be pushed onto Nav.
    bench.rig.loadMain();
    bench.open({{QStringLiteral("existingId"), id}});
    QSignalSpy finished(bench.sheet, SIGNAL(finished(bool)));
    bench.rig.click(bench.rig.find(QStringLiteral("receiptThumbnail")));
    bench.rig.settle(100);
    // While the viewer is shown the sheet is hidden. Popping Nav shows the sheet again, still on
    // the same form, with finished never emitted.
    EXPECT_FALSE(bench.sheet->property("visible").toBool()) << "pages lie below popups, so the sheet steps aside";
    EXPECT_TRUE(bench.rig.find(QStringLiteral("receiptPicture")));
    QMetaObject::invokeMethod(bench.rig.singleton(QStringLiteral("Nav")), "pop");
    bench.rig.settle(100);
    EXPECT_TRUE(bench.sheet->property("visible").toBool());
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("Edit transaction")));
    EXPECT_TRUE(finished.isEmpty()) << "viewing a receipt does not end the form";
}

TEST(TransactionSheet, DateButtonPicksADayAndKeepsTheTime)
{
    SheetBench bench;
    // The clock is set before opening, so the form starts at 19:40 on March 15.
    bench.rig.clock.set(Fixtures::local(2025, 3, 15, 19, 40));
    bench.open();
    bench.rig.click(bench.rig.find(QStringLiteral("dateButton")));
    bench.rig.settle(100);
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("Transaction date")));
    bench.rig.shotThemes(QStringLiteral("transaction-form-date"));
    // Picking day 12 and accepting keeps the time: March 12 19:40, shown as "Mar 12, 2025".
    bench.rig.clickText(QStringLiteral("12"));
    bench.rig.click(bench.rig.find(QStringLiteral("pickerAccept")));
    bench.rig.settle(100);
    EXPECT_EQ(bench.form()->date(), QDateTime(QDate(2025, 3, 12), QTime(19, 40)));
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("Mar 12, 2025")));
}
