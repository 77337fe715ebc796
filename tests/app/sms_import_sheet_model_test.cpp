// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/sms_import/sms_import_sheet_model.h"
#include "ledger_fixtures.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

using Fixtures::local;

namespace {

// Three messages: a repeat of a recorded coffee, a refund of a recorded purchase, and a
// debit that names neither the other party nor a date.
const QString kDuplicate = QStringLiteral("Rs 250 debited at CAFE MOCHA on 03-03-25");
// The three messages are joined with blank lines between them, so reading kThree yields three rows
// in this order.
const QString kRefund = QStringLiteral("Refund of Rs 1,299.00 credited to your A/c XX1234 on 12-03-25");
const QString kBare = QStringLiteral("Rs 99 debited from A/c XX4321");
const QString kThree = kDuplicate + QStringLiteral("\n\n") + kRefund + QStringLiteral("\n\n") + kBare;

// Today is Saturday 15 March 2025, 6:47 PM.
struct Sheet
{
    // Two expenses are recorded before the model gets the store: ₹250.00 at Cafe Mocha on 3 March,
    // which kDuplicate repeats, and ₹1,299.00 at Amazon on 10 March, which kRefund refunds.
    // Amounts are in paise, so 25000 is ₹250.00.
    Sheet()
    {
        addRecord(QStringLiteral("Cafe Mocha"), 25000, local(2025, 3, 3, 9, 15), QStringLiteral("food"));
        addRecord(QStringLiteral("Amazon"), 129900, local(2025, 3, 10, 20, 0), QStringLiteral("online_shopping"));
        model.setStore(ledger.store.get());
    }

    void addRecord(const QString &merchant, qint64 amount, Instant at, const QString &category)
    {
        Transaction t = Fixtures::transaction(cash.id, amount, at, TransactionType::expense, category);
        t.merchant = merchant;
        ledger.store->addTransaction(t);
    }

    // Looks the role up by its exact name in roleNames() and reads it from column 0 of the given
    // row.
    [[nodiscard]] QVariant role(int row, const char *name) const
    {
        const QAbstractItemModel *rows = model.rows();
        return rows->data(rows->index(row, 0), rows->roleNames().key(name));
    }

    // Members initialise in declaration order: the ledger with its fixed clock, then the Cash
    // wallet, then the model. The tester checks the rows model after every change and fails
    // fatally on any inconsistency.
    Fixtures::Ledger ledger{local(2025, 3, 15, 18, 47)};
    Wallet cash = ledger.store->addWallet(QStringLiteral("INR"), QStringLiteral("Cash"));
    SmsImportSheetModel model;
    QAbstractItemModelTester tester{model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST(SmsImportSheetModel, SelectionLineAndAddButtonFollowTheTicks)
{
    struct Case
    {
        const char *name;
        QString text;
        std::function<void(SmsImportSheetModel &)> act;
        bool showLine;
        QString selection;
        QString toggle;
        QString add;
        bool canAdd;
    };
    // With kThree the duplicate starts unticked, so 2 of 3 are selected. Unticking row 2 leaves 1,
    // and the label turns singular. toggleAll from a partial selection unticks everything, giving
    // "Add 0 transactions" and no add. A second toggleAll ticks all three, the duplicate included.
    // A single row hides the selection line.
    const Case cases[] = {
        {"one row", kBare, [](SmsImportSheetModel &) {}, false, QStringLiteral("1 of 1 selected"),
         QStringLiteral("Untick all"), QStringLiteral("Add transaction"), true},
        {"duplicate left out", kThree, [](SmsImportSheetModel &) {}, true, QStringLiteral("2 of 3 selected"),
         QStringLiteral("Untick all"), QStringLiteral("Add 2 transactions"), true},
        {"one left", kThree, [](SmsImportSheetModel &m) { m.setSelected(2, false); }, true,
         QStringLiteral("1 of 3 selected"), QStringLiteral("Untick all"), QStringLiteral("Add transaction"), true},
        {"untick all", kThree, [](SmsImportSheetModel &m) { m.toggleAll(); }, true, QStringLiteral("0 of 3 selected"),
         QStringLiteral("Tick all"), QStringLiteral("Add 0 transactions"), false},
        {"tick all", kThree,
         [](SmsImportSheetModel &m) {
             m.toggleAll();
             m.toggleAll();
         },
         true, QStringLiteral("3 of 3 selected"), QStringLiteral("Untick all"), QStringLiteral("Add 3 transactions"), true},
    };
    for (const Case &c : cases) {
        Sheet sheet;
        sheet.model.read(c.text);
        c.act(sheet.model);
        EXPECT_EQ(sheet.model.showSelectionLine(), c.showLine) << c.name;
        EXPECT_EQ(sheet.model.selectionText(), c.selection) << c.name;
        EXPECT_EQ(sheet.model.toggleAllText(), c.toggle) << c.name;
        EXPECT_EQ(sheet.model.addText(), c.add) << c.name;
        EXPECT_EQ(sheet.model.canAdd(), c.canAdd) << c.name;
    }
}

// nothingFound is false before any read. An OTP and a chat text produce no rows and set it, and
// reading a real debit clears it again.
TEST(SmsImportSheetModel, SaysWhenNothingWasFound)
{
    Sheet sheet;
    EXPECT_FALSE(sheet.model.nothingFound());
    sheet.model.read(QStringLiteral("Your OTP is 482913. Do not share it.\n\nHi, lunch at 1?"));
    EXPECT_TRUE(sheet.model.nothingFound());
    EXPECT_EQ(sheet.model.rowCount(), 0);
    EXPECT_EQ(sheet.model.nothingFoundText(),
              QStringLiteral("No amount found. OTP messages and texts without an amount are skipped."));
    sheet.model.read(kBare);
    EXPECT_FALSE(sheet.model.nothingFound());
}

TEST(SmsImportSheetModel, ShowsHowEachFieldWasFilled)
{
    Sheet sheet;
    // Row 0 repeats the recorded coffee, so it stays unticked and its hint quotes the recorded
    // amount and merchant. Row 1 is matched as a refund of the Amazon purchase on Mar 10, with its
    // account ending 1234. Row 2 names no payee, date or category, so each of those is marked
    // missing and the date falls back to today.
    sheet.model.read(kThree);
    ASSERT_EQ(sheet.model.rowCount(), 3);
    struct Case
    {
        int row;
        const char *role;
        QVariant value;
    };
    const Case cases[] = {
        {0, "merchantStatus", QStringLiteral("Detected")},
        {0, "categoryStatus", QStringLiteral("Selected")},
        {0, "categoryLabel", QStringLiteral("Food & dining")},
        {0, "dateStatus", QStringLiteral("From message")},
        {0, "walletStatus", QStringLiteral("Selected")},
        {0, "walletLabel", QStringLiteral("Cash")},
        {0, "selected", false},
        {0, "duplicateHint",
         QStringLiteral("Looks like one you already added (\u20B9250.00 Cafe Mocha). Left out; tick to add it anyway.")},
        {1, "merchant", QStringLiteral("Amazon")},
        {1, "typeValue", int(TransactionType::refund)},
        {1, "refundHint", QStringLiteral("Refund for your Amazon purchase on Mar 10")},
        {1, "accountText", QStringLiteral("From your account or card ending 1234")},
        {2, "merchantLabel", QStringLiteral("Paid to")},
        {2, "merchantStatus", QStringLiteral("Not detected")},
        {2, "merchantMissing", true},
        {2, "categoryStatus", QStringLiteral("Not selected")},
        {2, "categoryMissing", true},
        {2, "dateStatus", QStringLiteral("Not in message: today")},
        {2, "dateMissing", true},
        {2, "duplicateHint", QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sheet.role(c.row, c.role), c.value) << c.row << " " << c.role;

    // The merchant is trimmed, so "Corner shop " becomes "Corner shop". Switching the type to
    // income relabels the party "Payer", and each touched field reports that it was changed by the
    // user.
    sheet.model.editMerchant(2, QStringLiteral("Corner shop "));
    sheet.model.chooseCategory(2, QStringLiteral("groceries"));
    sheet.model.pickDate(2, QDate(2025, 3, 14), 8, 5);
    sheet.model.setType(2, int(TransactionType::income));
    EXPECT_EQ(sheet.role(2, "merchant"), QStringLiteral("Corner shop"));
    EXPECT_EQ(sheet.role(2, "merchantStatus"), QStringLiteral("Edited by you"));
    EXPECT_EQ(sheet.role(2, "merchantLabel"), QStringLiteral("Payer"));
    EXPECT_EQ(sheet.role(2, "categoryStatus"), QStringLiteral("Selected"));
    EXPECT_EQ(sheet.role(2, "dateStatus"), QStringLiteral("Changed by you"));
    EXPECT_EQ(sheet.role(2, "merchantMissing"), false);
}

TEST(SmsImportSheetModel, TellsFoundStatusesFromMissingOnes)
{
    // isFoundStatus is static and works on the status strings alone.
    for (const char *found : {"Detected", "Edited by you", "Selected", "From message", "Changed by you"})
        EXPECT_TRUE(SmsImportSheetModel::isFoundStatus(QString::fromUtf8(found))) << found;
    for (const char *missing : {"Not detected", "Not selected", "Not in message: today", "Not supported"})
        EXPECT_FALSE(SmsImportSheetModel::isFoundStatus(QString::fromUtf8(missing))) << missing;
}

TEST(SmsImportSheetModel, DateTextShowsTheTimeOnlyOncePicked)
{
    Sheet sheet;
    sheet.model.read(kDuplicate + QStringLiteral("\n\n") + kBare);
    // Until a time is picked, dates show without one. The bare row has no date, so it takes
    // today's date, Mar 15. The time picker starts at the clock's 18:47.
    EXPECT_EQ(sheet.model.dateText(0), QStringLiteral("Mar 3, 2025"));
    EXPECT_EQ(sheet.model.dateText(1), QStringLiteral("Mar 15, 2025"));
    EXPECT_EQ(sheet.model.timePickerStart(0), QVariantMap({{QStringLiteral("hour"), 18}, {QStringLiteral("minute"), 47}}));

    // Picking 14:05 shows the time in 12-hour form as 2:05 PM and marks the row as picked.
    sheet.model.pickDate(0, QDate(2025, 3, 10), 14, 5);
    EXPECT_EQ(sheet.model.dateText(0), QStringLiteral("Mar 10, 2025 2:05 PM"));
    EXPECT_EQ(sheet.role(0, "datePicked"), true);
    // An impossible time changes nothing.
    sheet.model.pickDate(0, QDate(2025, 3, 11), 25, 0);
    EXPECT_EQ(sheet.model.dateText(0), QStringLiteral("Mar 10, 2025 2:05 PM"));

    // Resetting returns to the message's own date and clears the picked mark.
    sheet.model.resetDate(0);
    EXPECT_EQ(sheet.model.dateText(0), QStringLiteral("Mar 3, 2025"));
    EXPECT_EQ(sheet.role(0, "datePicked"), false);
}

TEST(SmsImportSheetModel, DatePickerStartsAtTheRowsDateButNeverAhead)
{
    Sheet sheet;
    // Dates read day first, so 02-06-25 is 2 June 2025. That is after today, so its picker starts
    // at today, 15 March. The 2009 date lies before the earliest date the picker allows, 1 January
    // 2015, so its picker starts there. The last selectable date is 31 December 2026.
    sheet.model.read(kDuplicate + QStringLiteral("\n\nRs 80 spent at Bakery on 02-06-25\n\nRs 70 spent at Kiosk on 01-01-2009"));
    ASSERT_EQ(sheet.model.rowCount(), 3);
    EXPECT_EQ(sheet.model.datePickerStart(0), QDate(2025, 3, 3));
    EXPECT_EQ(sheet.model.datePickerStart(1), QDate(2025, 3, 15));
    EXPECT_EQ(sheet.model.datePickerStart(2), QDate(2015, 1, 1));
    EXPECT_EQ(sheet.model.pickerFirst(), QDate(2015, 1, 1));
    EXPECT_EQ(sheet.model.pickerLast(), QDate(2026, 12, 31));
}

TEST(SmsImportSheetModel, UsdWithoutAUsdWalletGoesToOneNewWallet)
{
    Sheet sheet;
    sheet.model.read(QStringLiteral("USD 12.50 spent at Starbucks\n\nUSD 40 spent at Uber"));
    ASSERT_EQ(sheet.model.rowCount(), 2);
    // With no USD wallet, the only choice is a new one, selected by default with the value
    // "__new". Choosing the INR Cash wallet is refused.
    const QVariantList choices = sheet.model.walletChoices(0);
    ASSERT_EQ(choices.size(), 1);
    EXPECT_EQ(choices.at(0).toMap().value(QStringLiteral("label")), QStringLiteral("New USD wallet"));
    EXPECT_EQ(choices.at(0).toMap().value(QStringLiteral("value")), QStringLiteral("__new"));
    EXPECT_EQ(choices.at(0).toMap().value(QStringLiteral("selected")), true);
    EXPECT_EQ(sheet.role(0, "walletLabel"), QStringLiteral("New USD wallet"));
    EXPECT_FALSE(sheet.model.chooseWallet(0, sheet.cash.id));

    // Adding creates exactly one USD wallet, named "USD", holding both rows, and leaves Cash as
    // the active wallet.
    ASSERT_TRUE(sheet.model.add());
    const FinanceStore &store = *sheet.ledger.store;
    QList<Wallet> usd;
    for (const Wallet &w : store.wallets()) {
        if (w.currency == QStringLiteral("USD"))
            usd << w;
    }
    ASSERT_EQ(usd.size(), 1);
    EXPECT_EQ(usd.at(0).name, QStringLiteral("USD"));
    EXPECT_EQ(store.transactionsOf(usd.at(0).id).size(), 2);
    EXPECT_EQ(store.activeWalletId(), sheet.cash.id);
}

TEST(SmsImportSheetModel, WalletChoicesListTheCurrencysWalletsAndANewOne)
{
    Sheet sheet;
    const Wallet trip = sheet.ledger.store->addWallet(QStringLiteral("INR"), QStringLiteral("Trip"));
    sheet.ledger.store->setActiveWallet(sheet.cash.id);
    // start(text) resets the model and reads the text, so the bare debit gives one row.
    sheet.model.start(kBare);
    ASSERT_TRUE(sheet.model.chooseWallet(0, trip.id));
    QStringList shown;
    // Each choice is rendered as its label, with "*" added when selected. The result lists the INR
    // wallets with the picked one starred, then the new-wallet entry last.
    for (const QVariant &choice : sheet.model.walletChoices(0)) {
        const QVariantMap c = choice.toMap();
        shown << c.value(QStringLiteral("label")).toString() + (c.value(QStringLiteral("selected")).toBool() ? "*" : "");
    }
    EXPECT_EQ(shown, QStringList({QStringLiteral("Cash"), QStringLiteral("Trip*"), QStringLiteral("New INR wallet")}));
    ASSERT_TRUE(sheet.model.add());
    EXPECT_EQ(sheet.ledger.store->transactionsOf(trip.id).size(), 1);
}

TEST(SmsImportSheetModel, PasteReadsTheClipboardUnlessBlank)
{
    Sheet sheet;
    sheet.model.setText(QStringLiteral("typed"));
    // A clipboard holding only whitespace makes paste return false and leaves the typed text and
    // the nothing-found state untouched.
    QGuiApplication::clipboard()->setText(QStringLiteral("  \n "));
    EXPECT_FALSE(sheet.model.paste());
    EXPECT_EQ(sheet.model.text(), QStringLiteral("typed"));
    EXPECT_FALSE(sheet.model.nothingFound());

    QGuiApplication::clipboard()->setText(kThree);
    // A non-blank clipboard replaces the text and is read at once, giving three rows.
    EXPECT_TRUE(sheet.model.paste());
    EXPECT_EQ(sheet.model.text(), kThree);
    EXPECT_EQ(sheet.model.rowCount(), 3);
}

TEST(SmsImportSheetModel, StartingAgainForgetsTheLastReview)
{
    Sheet sheet;
    sheet.model.read(kThree);
    // start() with no text clears the rows and the text and resets nothing-found.
    sheet.model.start();
    EXPECT_EQ(sheet.model.rowCount(), 0);
    EXPECT_EQ(sheet.model.text(), QString());
    EXPECT_FALSE(sheet.model.nothingFound());

    sheet.model.start(kBare);
    EXPECT_EQ(sheet.model.text(), kBare);
    EXPECT_EQ(sheet.model.rowCount(), 1);
}

TEST(SmsImportSheetModel, IgnoresRowsThatAreNotThere)
{
    Sheet sheet;
    sheet.model.read(kBare);
    // Row indexes outside the rows are ignored, and so is type 7 on an existing row. A missing
    // row's date text is empty, and the single real row stays selected as an expense.
    sheet.model.setSelected(5, false);
    sheet.model.setType(-1, 1);
    sheet.model.setType(0, 7);
    sheet.model.editMerchant(3, QStringLiteral("x"));
    sheet.model.pickDate(9, QDate(2025, 3, 1), 9, 0);
    EXPECT_FALSE(sheet.model.chooseWallet(4, QStringLiteral("__new")));
    EXPECT_EQ(sheet.model.dateText(4), QString());
    EXPECT_EQ(sheet.model.selectionText(), QStringLiteral("1 of 1 selected"));
    EXPECT_EQ(sheet.role(0, "typeValue"), int(TransactionType::expense));
}
