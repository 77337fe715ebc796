// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard_walk.h"
#include "ui_rig.h"

#include "records/uuid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The QML sheet that every SheetRig loads through rig.load.
const QString kSheet = QStringLiteral("features/sms_import/SmsImportSheet.qml");
// Three messages separated by blank lines. The first repeats the seeded coffee, Rs 250 on Dec 10.
// The second refunds the seeded Amazon purchase of Rs 1,299.00. The third names no merchant and no
// category, and it becomes row smsRow2. With the repeat left unticked, the sheet starts at "2 of 3
// selected".
const QString kThree = QStringLiteral("Rs 250 debited at CAFE MOCHA on 10-12-26\n\n"
                                      "Refund of Rs 1,299.00 credited to your A/c XX1234 on 12-12-26\n\n"
                                      "Rs 99 debited from A/c XX4321");

// Builds an Instant at the start of hour h in local time, so the seeded dates match the dates the
// sheet reads from the messages and displays.
Instant localTime(int y, int mo, int d, int h)
{
    return Instant::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, 0), Qt::LocalTime));
}

// The import sheet over a ledger with one rupee wallet that already holds a coffee (which the
// first message repeats) and a purchase (which the second one refunds).
struct SheetRig
{
    // The default size is the wide layout; Smoke also builds an 800 px wide rig and tags those
    // shots "-narrow".
    explicit SheetRig(QSize size = {1240, 820}) : rig(size)
    {
        // The wallet is created first because record stamps every transaction with this id.
        cash = rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Cash")).id;
        // 25000 minor units is Rs 250.00, on the day the first message names, so the sheet should
        // flag that message as already added.
        record(QStringLiteral("Cafe Mocha"), 25000, localTime(2026, 12, 10, 8), QStringLiteral("food"));
        // 129900 minor units equals the refunded Rs 1,299.00. The Dec 8 date is what lets the
        // sheet say "your Amazon purchase on Dec 8".
        record(QStringLiteral("Amazon"), 129900, localTime(2026, 12, 8, 20), QStringLiteral("online_shopping"));
        // Loaded last, so the sheet opens over a ledger that already holds both records.
        root = rig.load(kSheet);
    }

    // Stores one transaction in the cash wallet, with amount in minor units and createdAt set
    // equal to occurredAt.
    void record(const QString &merchant, qint64 amount, Instant at, const QString &category)
    {
        Transaction t;
        // A fresh id on each call keeps the two seeded records distinct.
        t.id = newUuid();
        t.walletId = cash;
        t.amountMinor = amount;
        t.currency = QStringLiteral("INR");
        t.categoryId = category;
        t.merchant = merchant;
        t.occurredAt = at;
        t.createdAt = at;
        rig.store->addTransaction(t);
    }

    // An empty text opens a blank sheet for pasting or typing. A non-empty text is read at once,
    // as a shared text would be.
    void open(const QString &text = {})
    {
        QMetaObject::invokeMethod(root, "open", Q_ARG(QVariant, text));
        // Settles before returning, so callers can check the shown texts straight away.
        rig.settle(100);
    }

    // Reads the QML opened property, so it also reflects a close that the sheet makes itself after
    // Add.
    [[nodiscard]] bool isOpen() const { return root->property("opened").toBool(); }

    UiRig rig;
    QString cash;
    QQuickItem *root = nullptr;
};

} // namespace

TEST(SmsImportSheet, PastesReviewsAndAddsTheTickedRows)
{
    SheetRig s;
    // The spy is attached before opening, so the one finished signal from Add or close is counted.
    QSignalSpy finished(s.root, SIGNAL(finished(bool)));
    s.open();
    ASSERT_TRUE(s.isOpen());
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Add from a message")));
    // Nothing has been read yet, so the main action is not offered.
    EXPECT_FALSE(s.rig.showsText(QStringLiteral("Add transaction")));

    // Paste reads the system clipboard, so the three messages are placed there first.
    QGuiApplication::clipboard()->setText(kThree);
    s.rig.clickText(QStringLiteral("Paste"));
    // The repeated coffee starts unticked, leaving the refund and the bare debit.
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("2 of 3 selected")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Refund for your Amazon purchase on Dec 8")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Not found in the message")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Choose a category")));

    // smsRow2 is the third row, the bare "Rs 99" debit.
    QQuickItem *bareRow = s.rig.find(QStringLiteral("smsRow2"));
    ASSERT_TRUE(bareRow);
    QQuickItem *tick = bareRow->findChild<QQuickItem *>(QStringLiteral("rowTick"));
    s.rig.click(tick);
    // Unticking it leaves only the refund.
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("1 of 3 selected")));

    s.rig.clickText(QStringLiteral("Add transaction"));
    // Add closes the sheet and reports success through finished(true).
    EXPECT_FALSE(s.isOpen());
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toBool(), true);
    const TransactionView stored = s.rig.store->transactionsOf(s.cash);
    // Two seeded records plus the one refund make three; the duplicate and the unticked row stay
    // out.
    ASSERT_EQ(stored.size(), 3);
    bool refundAdded = false;
    // The refund must carry the merchant of the purchase it matched, even though the message names
    // no merchant.
    for (const Transaction &t : stored)
        refundAdded = refundAdded || (t.type == TransactionType::refund && t.merchant == QStringLiteral("Amazon"));
    EXPECT_TRUE(refundAdded);
}

TEST(SmsImportSheet, ReadsASharedTextAtOnce)
{
    SheetRig s;
    s.open(QStringLiteral("Rs 99 debited from A/c XX4321"));
    // Reading happens on open, so the row and its main action appear without pressing Read
    // message.
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Add transaction")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("From your account or card ending 4321")));
    // With a single row, no "n of m selected" count is shown.
    EXPECT_FALSE(s.rig.showsText(QStringLiteral("1 of 1 selected")));
}

TEST(SmsImportSheet, ReadsTypedTextAndSaysWhenItHoldsNoAmount)
{
    SheetRig s;
    QSignalSpy finished(s.root, SIGNAL(finished(bool)));
    s.open();
    // Typing goes into messageField and is read only when Read message is pressed.
    s.rig.type(s.rig.find(QStringLiteral("messageField")), QStringLiteral("Your OTP is 482913"));
    s.rig.clickText(QStringLiteral("Read message"));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("No amount found. OTP messages and texts without an amount are skipped.")));
    // With no rows, there is no add button at all.
    EXPECT_EQ(s.rig.find(QStringLiteral("importAddButton")), nullptr);

    // Closing without adding reports finished(false) and leaves the two seeded records untouched.
    QMetaObject::invokeMethod(s.root, "close");
    s.rig.settle();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toBool(), false);
    EXPECT_EQ(s.rig.store->transactionsOf(s.cash).size(), 2);
}

TEST(SmsImportSheet, ChoosingACategoryFillsTheRow)
{
    SheetRig s;
    s.open(QStringLiteral("Rs 99 debited from A/c XX4321"));
    // Opens the category picker, titled "Category".
    s.rig.clickText(QStringLiteral("Choose a category"));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Category")));
    s.rig.clickText(QStringLiteral("Groceries"));
    // Picking a category closes only the picker; the sheet stays open.
    EXPECT_TRUE(s.isOpen());
    EXPECT_FALSE(s.rig.showsText(QStringLiteral("Choose a category")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Groceries")));
    EXPECT_FALSE(s.rig.showsText(QStringLiteral("Not selected")));
}

TEST(SmsImportSheet, Smoke)
{
    // Runs each step at the wide and the narrow width so both layouts are captured.
    for (const QSize size : {QSize(1240, 820), QSize(800, 820)}) {
        SheetRig s(size);
        const QString width = size.width() < 1000 ? QStringLiteral("-narrow") : QString();
        s.open();
        EXPECT_TRUE(s.rig.showsText(QStringLiteral("Paste")));
        EXPECT_TRUE(s.rig.showsText(QStringLiteral("Read message")));
        s.rig.shotThemes(QStringLiteral("sms-import-empty") + width);

        // Opening again with new text replaces the previous rows. The duplicate note formats the
        // seeded amount in rupees.
        s.open(kThree);
        EXPECT_TRUE(s.rig.showsText(
            QStringLiteral("Looks like one you already added (\u20B9250.00 Cafe Mocha). Left out; tick to add it anyway.")));
        EXPECT_TRUE(s.rig.showsText(QStringLiteral("Add 2 transactions")));
        s.rig.shotThemes(QStringLiteral("sms-import-rows") + width);
        // Scrolls the note into view before the next shot.
        s.rig.reveal(s.rig.findText(QStringLiteral(
            "Looks like one you already added (\u20B9250.00 Cafe Mocha). Left out; tick to add it anyway.")));
        s.rig.shotThemes(QStringLiteral("sms-import-rows-duplicate") + width);
        s.rig.reveal(s.rig.find(QStringLiteral("smsRow2")));
        s.rig.shotThemes(QStringLiteral("sms-import-rows-end") + width);

        s.rig.clickText(QStringLiteral("Choose a category"));
        s.rig.shotThemes(QStringLiteral("sms-import-category") + width);
        s.rig.clickText(QStringLiteral("Groceries"));

        // Opening with the OTP text replaces the rows with the empty result.
        s.open(QStringLiteral("Your OTP is 482913"));
        EXPECT_TRUE(s.rig.showsText(QStringLiteral("No amount found. OTP messages and texts without an amount are skipped.")));
        s.rig.shotThemes(QStringLiteral("sms-import-nothing") + width);
    }
}

TEST(SmsImportSheet, PicksTheDateThenTheTimeAndKeepsTheTimeWhenThatIsCancelled)
{
    SheetRig s;
    // The message has no date, so the row starts on today, which is Dec 15, 2026 in this rig.
    s.open(QStringLiteral("Rs 99 debited from A/c XX4321"));
    s.rig.click(s.rig.find(QStringLiteral("dateButton")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Transaction date")));
    // Confirming the date leads straight on to the time picker.
    s.rig.clickText(QStringLiteral("OK"));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Transaction time")));
    // Cancelling the time keeps the chosen date and a 9:00 AM time, and marks the date as changed
    // by the user.
    s.rig.clickText(QStringLiteral("Cancel"));
    EXPECT_TRUE(s.isOpen());
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Dec 15, 2026 9:00 AM")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Changed by you")));
    // Reset drops the user's change, so the row shows the date alone and explains that it was not
    // in the message.
    s.rig.clickText(QStringLiteral("Reset"));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Dec 15, 2026")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Not in message: today")));
}

TEST(SmsImportSheet, OffersANewWalletForACurrencyWithoutOne)
{
    SheetRig s;
    // No USD wallet exists, so the row offers a new one named after the currency.
    s.open(QStringLiteral("USD 12.50 spent at Starbucks"));
    // The first click on the label opens walletMenu; the second one picks the same entry inside
    // that menu.
    s.rig.clickText(QStringLiteral("New USD wallet"));
    QQuickItem *menu = s.rig.find(QStringLiteral("walletMenu"));
    ASSERT_TRUE(menu);
    s.rig.shotThemes(QStringLiteral("sms-import-wallet-menu"));
    s.rig.clickText(QStringLiteral("New USD wallet"));
    s.rig.clickText(QStringLiteral("Add transaction"));
    EXPECT_FALSE(s.isOpen());
    QStringList usd;
    for (const Wallet &w : s.rig.store->wallets()) {
        if (w.currency == QStringLiteral("USD"))
            usd << w.name;
    }
    // Add creates exactly one USD wallet, named "USD".
    EXPECT_EQ(usd, QStringList({QStringLiteral("USD")}));
    // Creating the wallet must not change which wallet is active.
    EXPECT_EQ(s.rig.store->activeWalletId(), s.cash);
}

// The message import sheet with the keyboard alone: reading order both ways, a ring on the
// focused control, Enter or Space on a focused button acts.
TEST(SmsImportSheet, WorksFromTheKeyboard)
{
    SheetRig s;
    // Keyboard mode is switched on before opening, so the sheet is built with focus handling in
    // place.
    KeyboardWalk::activate(s.rig);
    s.open(kThree);
    ASSERT_TRUE(s.isOpen());
    // Starting from the message field makes the walk begin at the sheet's first control.
    s.rig.find(QStringLiteral("messageField"))->forceActiveFocus(Qt::TabFocusReason);

    // From the message: its buttons, then each row's controls in turn, then the main action.
    QStringList order{QStringLiteral("Paste"), QStringLiteral("Read message"), QStringLiteral("Untick all")};
    // Each of the three rows contributes the same eight controls; "Cash" is the row's wallet
    // button.
    for (int row = 0; row < 3; ++row) {
        order << QStringLiteral("rowTick") << QStringLiteral("merchantField") << QStringLiteral("categoryButton")
              << QStringLiteral("dateButton") << QStringLiteral("Cash") << QStringLiteral("Expense")
              << QStringLiteral("Income") << QStringLiteral("Refund");
    }
    order << QStringLiteral("importAddButton");
    KeyboardWalk::expectReadingOrder(s.rig, order);
    // After the walk, one Tab lands on Paste and the focus ring is visible there.
    KeyboardWalk::press(s.rig, Qt::Key_Tab);
    EXPECT_EQ(KeyboardWalk::focused(s.rig), QStringLiteral("Paste"));
    EXPECT_TRUE(KeyboardWalk::focusShows(s.rig));
    s.rig.shotThemes(QStringLiteral("sms-import-focus-ring"));

    // Enter on the focused tick unticks its row; Enter on the main action adds the rest.
    s.rig.find(QStringLiteral("smsRow2"))->findChild<QQuickItem *>(QStringLiteral("rowTick"))->forceActiveFocus(Qt::TabFocusReason);
    // Return acts like a click on the focused tick of the third row.
    KeyboardWalk::press(s.rig, Qt::Key_Return);
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("1 of 3 selected")));
    s.rig.find(QStringLiteral("importAddButton"))->forceActiveFocus(Qt::TabFocusReason);
    KeyboardWalk::press(s.rig, Qt::Key_Return);
    s.rig.settle(100);
    EXPECT_FALSE(s.isOpen());
    // Two seeded records plus the refund; the duplicate and the unticked row are not added.
    EXPECT_EQ(s.rig.store->transactionsOf(s.cash).size(), 3);
}
