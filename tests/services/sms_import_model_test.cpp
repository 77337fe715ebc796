// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger_fixtures.h"
#include "sms_import/sms_import_model.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>

using namespace Fixtures;

namespace {

class SmsImport : public ::testing::Test
{
protected:
    Ledger l{local(2025, 3, 15, 18, 47)};
    // Declared after l, and members are initialised in declaration order, so this binds to a store
    // that already exists. Reordering the members would bind it to a ledger not yet built.
    FinanceStore &s = *l.store;
    // Created for every test, before any model exists. record() books into it, and rows with no
    // currency of their own fall back to an INR wallet such as this one.
    Wallet cash = s.addWallet(QStringLiteral("INR"), QStringLiteral("Cash"));

    // Built once the ledger holds what the test needs, as the sheet opens over it.
    SmsImportModel &open()
    {
        // open() can run only after the test has recorded what it needs, because the model reads
        // the store when it is built. Fatal mode makes any breach of the Qt model contract during
        // read(), setSelected() or other edits abort the test at once instead of only logging it.
        model = std::make_unique<SmsImportModel>(&s);
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        return *model;
    }

    // Books an expense straight into the store, so a model opened afterwards treats it as history
    // for duplicate checks, refund origins and merchant memory. Amounts are in minor units: 25000
    // shows as ₹250.00.
    Transaction record(const QString &merchant, qint64 amountMinor, Instant at, const QString &categoryId = QStringLiteral("food"),
                       const QString &note = {})
    {
        Transaction t = transaction(cash.id, amountMinor, at, TransactionType::expense, categoryId);
        t.merchant = merchant;
        t.note = note;
        s.addTransaction(t);
        return t;
    }

    // Reads a role through the Qt item interface, the way a view would, rather than from rows().
    QVariant role(int row, SmsImportModel::Role r) const { return model->data(model->index(row), r); }

    // The tester is declared after the model, so it is destroyed first and never watches a deleted
    // model.
    std::unique_ptr<SmsImportModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(SmsImport, ReadsOneRowPerMessageAndDropsRepeatsOfOnePaste)
{
    SmsImportModel &m = open();
    const QString message = QStringLiteral("Rs 250 debited at CAFE MOCHA on 03-03-25. UPI Ref No 123456789012");
    // The paste holds four blocks separated by blank lines: a purchase, the same purchase again, a
    // card spend and a code message. The repeat and the code message give no row, which leaves
    // two.
    m.read(message + QStringLiteral("\n\n") + message + QStringLiteral("\n\nRs 99 spent on card XX4321 at Blinkit\n\nOTP 1234"));
    ASSERT_EQ(m.rows().size(), 2);
    EXPECT_EQ(m.rows().at(0).reference, QStringLiteral("123456789012"));
    EXPECT_EQ(m.rows().at(0).merchant, QStringLiteral("Cafe Mocha"));
    EXPECT_EQ(m.rows().at(1).accountSuffix, QStringLiteral("4321"));
    // The suffix comes from the masked card text "XX4321".
    EXPECT_EQ(role(1, SmsImportModel::AccountTextRole), QStringLiteral("From your account or card ending 4321"));
    EXPECT_EQ(role(0, SmsImportModel::AmountTextRole), QStringLiteral("\u20B9250.00"));
    EXPECT_EQ(role(0, SmsImportModel::DateStatusRole), QStringLiteral("From message"));
    // The second message names no date, so its row falls back to today.
    EXPECT_EQ(role(1, SmsImportModel::DateStatusRole), QStringLiteral("Not in message: today"));
    // The message names no category, yet the row is given groceries from its text.
    EXPECT_EQ(role(1, SmsImportModel::CategoryIdRole), QStringLiteral("groceries"));
    EXPECT_EQ(m.selectionText(), QStringLiteral("2 of 2 selected"));
    EXPECT_EQ(m.addButtonText(), QStringLiteral("Add 2 transactions"));
    // With one row still ticked, the button switches to the singular wording with no count.
    m.setSelected(1, false);
    EXPECT_EQ(m.addButtonText(), QStringLiteral("Add transaction"));
    EXPECT_FALSE(m.nothingFound());

    // A paste that holds only a code message yields no transaction, which sets nothingFound.
    m.read(QStringLiteral("Your OTP is 482913"));
    EXPECT_TRUE(m.nothingFound());
}

TEST_F(SmsImport, LeavesOutWhatIsAlreadyRecordedUntilTicked)
{
    // Same amount and merchant as the second message, on the day that message names. The message
    // has no time of its own, and the test expects the row to be flagged as the same moment.
    record(QStringLiteral("Cafe Mocha"), 25000, local(2025, 3, 3, 9, 15));
    // The reference in this note is in lower case while the message has it in upper case, yet the
    // row still matches, so reference matching ignores case.
    record(QStringLiteral("Metro"), 6000, local(2025, 3, 1), QStringLiteral("transport"),
           QStringLiteral("From message \u00B7 ref upi9988776655"));
    SmsImportModel &m = open();
    // The three messages are a repeat by reference, a repeat by amount, merchant and day, and a
    // purchase on the next day that matches nothing.
    m.read(QStringLiteral("Rs 60 debited. UPI Ref UPI9988776655\n\nRs 250 debited at CAFE MOCHA on 03-03-25\n\n"
                          "Rs 250 debited at CAFE MOCHA on 04-03-25"));
    ASSERT_EQ(m.rows().size(), 3);
    EXPECT_EQ(m.rows().at(0).duplicateReason, DuplicateReason::reference);
    EXPECT_EQ(role(0, SmsImportModel::DuplicateHintRole),
              QStringLiteral("Already added: same bank reference. Left out; tick to add it anyway."));
    EXPECT_EQ(m.rows().at(1).duplicateReason, DuplicateReason::sameMoment);
    EXPECT_EQ(role(1, SmsImportModel::DuplicateHintRole),
              QStringLiteral("Looks like one you already added (\u20B9250.00 Cafe Mocha). Left out; tick to add it anyway."));
    EXPECT_FALSE(m.rows().at(2).duplicateOf.has_value());
    // Both suspected duplicates start unticked, so only the next-day purchase is selected.
    EXPECT_EQ(m.selectionText(), QStringLiteral("1 of 3 selected"));
    EXPECT_EQ(role(0, SmsImportModel::WillBeAddedRole), false);

    // Ticking the reference duplicate adds it anyway: two rows are added, and the store grows from
    // the two records to four.
    m.setSelected(0, true);
    const QList<Transaction> added = m.add();
    ASSERT_EQ(added.size(), 2);
    // The note keeps the reference as the message wrote it, not the lower-case spelling stored
    // earlier.
    EXPECT_EQ(added.at(0).note, QStringLiteral("From message \u00B7 ref UPI9988776655"));
    EXPECT_EQ(s.transactions().size(), 4);
}

TEST_F(SmsImport, RefundsTakeWhatTheirPurchaseSays)
{
    // 129900 minor units is ₹1,299.00, the amount of the first refund, and that purchase falls two
    // days before the refund.
    record(QStringLiteral("Amazon"), 129900, local(2025, 3, 10, 20, 0), QStringLiteral("online_shopping"));
    // 45000 minor units matches the ₹450 refund, and this purchase is at 9:00 on the refund's own
    // day.
    record(QStringLiteral("Zepto"), 45000, local(2025, 3, 15, 9, 0), QStringLiteral("groceries"));
    SmsImportModel &m = open();
    m.read(QStringLiteral("Refund of Rs 1,299.00 credited to your A/c XX1234 on 12-03-25. Ref No 998877665544\n\n"
                          "Rs 450 refund credited to your a/c on 15-03-25\n\n"
                          "Rs 1,299 reversal credited to your a/c on 12-04-25"));
    ASSERT_EQ(m.rows().size(), 3);
    const ImportEntry &amazon = m.rows().at(0);
    // A refund row takes the merchant and category of the purchase it matches.
    EXPECT_EQ(amazon.merchant, QStringLiteral("Amazon"));
    EXPECT_EQ(amazon.categoryId, QStringLiteral("online_shopping"));
    EXPECT_EQ(role(0, SmsImportModel::RefundHintRole), QStringLiteral("Refund for your Amazon purchase on Mar 10"));
    // The note joins the message prefix, the bank reference and the refund origin with middle
    // dots.
    EXPECT_EQ(SmsImportModel::noteOf(amazon),
              QStringLiteral("From message \u00B7 ref 998877665544 \u00B7 refund of Amazon on Mar 10"));
    // A purchase earlier on the refund's own day is its origin.
    EXPECT_EQ(m.rows().at(1).merchant, QStringLiteral("Zepto"));
    // 33 days after the purchase is too late.
    EXPECT_FALSE(m.rows().at(2).refundOrigin.has_value());
}

TEST_F(SmsImport, ChangingTheTypeDropsACategoryThatNoLongerFits)
{
    SmsImportModel &m = open();
    // Five rows whose texts differ, so each is given its own category guess.
    m.read(QStringLiteral("Rs 5 spent at Swiggy\n\nRs 6 spent on SIP\n\nRs 7 spent at Cafe\n\nRs 8 spent\n\n"
                          "Rs 9 credited: salary"));
    ASSERT_EQ(m.rows().size(), 5);
    // The unknown id that follows is ignored, and row 2 keeps the user's pick.
    m.chooseCategory(2, QStringLiteral("snacks"));
    m.chooseCategory(2, QStringLiteral("no-such-category"));
    // Rows 0 to 3 become income and row 4 becomes a refund.
    for (int row = 0; row < 4; ++row)
        m.setType(row, TransactionType::income);
    m.setType(4, TransactionType::refund);
    const QStringList categories = {m.rows().at(0).categoryId, m.rows().at(1).categoryId, m.rows().at(2).categoryId,
                                    m.rows().at(3).categoryId, m.rows().at(4).categoryId};
    // After the change of type, the investments guess and the user's snacks pick stay, while rows
    // whose guess no longer fits fall back to other.
    EXPECT_EQ(categories, (QStringList{QStringLiteral("other"), QStringLiteral("investments"), QStringLiteral("snacks"),
                                       QStringLiteral("other"), QStringLiteral("other")}));
    // For income, the merchant field is labelled as the payer.
    EXPECT_EQ(role(0, SmsImportModel::MerchantLabelRole), QStringLiteral("Payer"));
    // Row 0's category fell back, so its status reads not selected. Row 2 still holds the user's
    // pick.
    EXPECT_EQ(role(0, SmsImportModel::CategoryStatusRole), QStringLiteral("Not selected"));
    EXPECT_EQ(role(2, SmsImportModel::CategoryStatusRole), QStringLiteral("Selected"));
}

TEST_F(SmsImport, TheMerchantMemorySuggestsCategories)
{
    // The two past records spell the merchant with different case and a trailing space, and both
    // use snacks.
    record(QStringLiteral("Blue Leaf"), 8000, local(2025, 2, 1), QStringLiteral("snacks"));
    record(QStringLiteral("blue leaf "), 9000, local(2025, 2, 8), QStringLiteral("snacks"));
    SmsImportModel &m = open();
    m.read(QStringLiteral("Rs 80 debited at BLUE LEAF on 01-03-25"));
    ASSERT_EQ(m.rows().size(), 1);
    // The row takes the spelling of the later record, trimmed, rather than the message's capitals.
    EXPECT_EQ(m.rows().at(0).merchant, QStringLiteral("blue leaf"));
    EXPECT_EQ(m.rows().at(0).categoryId, QStringLiteral("snacks"));
    EXPECT_TRUE(m.rows().at(0).fromHistory);

    // The edit is trimmed. A merchant with no history loses the remembered category and falls back
    // to other.
    m.editMerchant(0, QStringLiteral("  Corner Stall "));
    EXPECT_EQ(m.rows().at(0).merchant, QStringLiteral("Corner Stall"));
    EXPECT_EQ(m.rows().at(0).categoryId, QStringLiteral("other"));
    EXPECT_FALSE(m.rows().at(0).fromHistory);
    EXPECT_EQ(role(0, SmsImportModel::MerchantStatusRole), QStringLiteral("Edited by you"));
    // Editing back to a known merchant brings the remembered category back.
    m.editMerchant(0, QStringLiteral("Blue Leaf"));
    EXPECT_EQ(m.rows().at(0).categoryId, QStringLiteral("snacks"));
    // Once the user picks a category, later merchant edits no longer replace it.
    m.chooseCategory(0, QStringLiteral("food"));
    m.editMerchant(0, QStringLiteral("Corner Stall"));
    EXPECT_EQ(m.rows().at(0).categoryId, QStringLiteral("food"));
}

TEST_F(SmsImport, NewCurrenciesGetOneWalletAndTheActiveWalletStays)
{
    const Wallet card = s.addWallet(QStringLiteral("INR"), QStringLiteral("Card"));
    const Wallet euros = s.addWallet(QStringLiteral("EUR"), QStringLiteral("Euros"));
    // The active wallet is set before the model opens; a row with no currency defaults to it.
    s.setActiveWallet(card.id);
    SmsImportModel &m = open();
    m.read(QStringLiteral("USD 12.5 spent at Store on 2025-03-02\n\nYour a/c debited by 40.00\n\n"
                          "USD 3 charged at Kiosk\n\nEUR 8 spent at Bar"));
    ASSERT_EQ(m.rows().size(), 4);
    // No wallet holds dollars, so dollar rows offer the new-wallet choice.
    EXPECT_EQ(m.walletValue(0), SmsImportModel::newWalletChoice);
    EXPECT_EQ(m.walletValue(1), card.id);
    // A wallet in a different currency is refused for a rupee row, while another INR wallet is
    // accepted.
    EXPECT_FALSE(m.chooseWallet(1, euros.id));
    EXPECT_TRUE(m.chooseWallet(1, cash.id));
    EXPECT_EQ(m.walletValue(1), cash.id);
    // A euro row given the new-wallet choice, even though a euro wallet already exists.
    EXPECT_TRUE(m.chooseWallet(3, SmsImportModel::newWalletChoice));
    // Taken just before add(), so that the check below counts only the writes add() makes.
    const int commits = l.prefs.commitCount();

    const QList<Transaction> added = m.add();
    ASSERT_EQ(added.size(), 4);
    const QList<Wallet> wallets = s.wallets();
    // Three wallets existed and exactly one was created, shared by both dollar rows.
    ASSERT_EQ(wallets.size(), 4);
    const Wallet usd = wallets.last();
    // The new wallet is named after its currency code.
    EXPECT_EQ(usd.name, QStringLiteral("USD"));
    EXPECT_EQ(usd.currency, QStringLiteral("USD"));
    EXPECT_EQ(added.at(0).walletId, usd.id);
    EXPECT_EQ(added.at(2).walletId, usd.id);
    // The row without a currency stays in rupees although a dollar wallet became active meanwhile.
    EXPECT_EQ(added.at(1).walletId, cash.id);
    EXPECT_EQ(added.at(1).currency, QStringLiteral("INR"));
    // The new-wallet option still goes to the wallet that has the currency.
    EXPECT_EQ(added.at(3).walletId, euros.id);
    EXPECT_EQ(s.activeWalletId(), card.id);
    // One wallet, one batch of transactions, the active wallet back.
    EXPECT_EQ(l.prefs.commitCount(), commits + 3);
}

TEST_F(SmsImport, DatesWithoutATimeTakeTheTimeOfDayOfTheImport)
{
    SmsImportModel &m = open();
    m.read(QStringLiteral("Rs 10 spent on 03-03-25\n\nRs 20 spent\n\nRs 30 spent on 05-03-25"));
    ASSERT_EQ(m.rows().size(), 3);
    // A picked moment replaces both the message's date and the import's time of day.
    m.pickWhen(2, local(2025, 1, 9, 7, 5));
    EXPECT_EQ(role(2, SmsImportModel::DateStatusRole), QStringLiteral("Changed by you"));
    const QList<Transaction> added = m.add();
    ASSERT_EQ(added.size(), 3);
    // A date-only message takes the import's time of day, 18:47 from the fixture's clock.
    EXPECT_EQ(added.at(0).occurredAt, local(2025, 3, 3, 18, 47));
    // A dateless row takes the import moment exactly.
    EXPECT_EQ(added.at(1).occurredAt, l.clock.now());
    EXPECT_EQ(added.at(2).occurredAt, local(2025, 1, 9, 7, 5));
    // This message has no reference, so its note is the bare prefix.
    EXPECT_EQ(added.at(0).note, QStringLiteral("From message"));
    // Resetting drops the picked moment, so whenOf gives the message's date at the import time of
    // day, 18:47.
    m.resetWhen(2);
    EXPECT_EQ(SmsImportModel::whenOf(m.rows().at(2), l.clock.now()), local(2025, 3, 5, 18, 47));
}

TEST_F(SmsImport, FindsAccountDigitsInMessagesBuiltToBeSlow)
{
    SmsImportModel &m = open();
    // 200,000 characters of alternating mask signs, reused in all three messages.
    const QString masks = QStringLiteral("*x").repeated(100'000);
    // Row 0 has masks, then 100,000 spaces, then four digits. Row 1 has masks followed by only two
    // digits. Row 2 has masks, then x and four digits before a period.
    m.read(QStringLiteral("Rs 5 debited from card ") + masks + QString(100'000, u' ') + QStringLiteral("1234\n\n")
           + QStringLiteral("Rs 6 debited ") + masks + QStringLiteral("12\n\nRs 7 debited ") + masks
           + QStringLiteral("x5678."));
    ASSERT_EQ(m.rows().size(), 3);
    EXPECT_EQ(m.rows().at(0).accountSuffix, QStringLiteral("1234"));
    // Two trailing digits are too few to count as an account suffix.
    EXPECT_FALSE(m.rows().at(1).accountSuffix.has_value());
    EXPECT_EQ(m.rows().at(2).accountSuffix, QStringLiteral("5678"));
}

} // namespace
