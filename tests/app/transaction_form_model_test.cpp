// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/transaction_form/split_bill_model.h"
#include "transaction_form_test_support.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kExpense = int(TransactionType::expense);
constexpr int kIncome = int(TransactionType::income);
constexpr int kRefund = int(TransactionType::refund);

} // namespace

// Each case gets a fresh form, sets the amount text, checks the live helper line, then tries a
// save so the error line appears. The helper shows a computed total only for a sum with an
// operator; a plain number or empty text gets the tip instead.
TEST(TransactionFormModel, AmountHelperAndMessageFollowTheText)
{
    struct Case
    {
        const char *currency;
        const char *text;
        const char *helper;
        // An empty message means the save was accepted and no amount error is shown.
        const char *message; // after saving was tried
    };
    // Worked cases: "250+120" gives 370.00 rupees; "12.505" has three decimals, one more than INR
    // allows; JPY allows none, so "1.5" fails while "300×2" gives ¥600; "100/0" has no total, so
    // both lines complain.
    const Case cases[] = {
        {"INR", "250+120", "= ₹370.00", ""},
        {"INR", "100/0", "Can't work this out", "Enter a positive amount with up to 2 decimals"},
        {"INR", "12.50", "Tip: type a sum like 250+120", ""},
        {"INR", "12.505", "Tip: type a sum like 250+120", "Enter a positive amount with up to 2 decimals"},
        {"INR", "", "Tip: type a sum like 250+120", "Enter a positive amount with up to 2 decimals"},
        {"JPY", "1.5", "Tip: type a sum like 250+120", "Enter a positive amount with up to 0 decimals"},
        {"JPY", "300×2", "= ¥600", ""},
    };
    for (const Case &c : cases) {
        FormBench bench(QString::fromUtf8(c.currency));
        bench.form.begin();
        bench.form.setAmount(QString::fromUtf8(c.text));
        EXPECT_EQ(bench.form.amountHelper(), QString::fromUtf8(c.helper)) << c.text;
        // The error stays empty while typing, however bad the text is, until a save has been
        // tried.
        EXPECT_EQ(bench.form.amountError(), QString()) << "no message before saving is tried";
        // A merchant is set so that the save's result depends on the amount alone.
        bench.form.setMerchant(QStringLiteral("Shop"));
        bench.form.save();
        EXPECT_EQ(bench.form.amountError(), QString::fromUtf8(c.message)) << c.text;
    }
}

// A bench built with no currency uses INR, which takes two decimals. JPY takes none, so its hint
// has no decimal part and decimalAmount is false.
TEST(TransactionFormModel, AmountFieldSpeaksTheWalletCurrency)
{
    FormBench inr;
    inr.form.begin();
    EXPECT_EQ(inr.form.amountLabel(), QStringLiteral("Amount (INR)"));
    EXPECT_EQ(inr.form.amountPrefix(), QStringLiteral("₹ "));
    EXPECT_EQ(inr.form.amountHint(), QStringLiteral("0.00"));
    EXPECT_TRUE(inr.form.decimalAmount());
    FormBench jpy(QStringLiteral("JPY"));
    jpy.form.begin();
    EXPECT_EQ(jpy.form.amountHint(), QStringLiteral("0"));
    EXPECT_FALSE(jpy.form.decimalAmount());
}

// Each group of properties notifies on its own: a keystroke re-evaluates only the bindings
// that depend on what it changed.
TEST(TransactionFormModel, AnEditNotifiesOnlyWhatDependsOnIt)
{
    struct Case
    {
        const char *edit;
        std::function<void(TransactionFormModel &)> act;
        QSet<QByteArray> notified;
    };
    // Changing the type also fires frequentChanged and categoryChanged, because the payee list and
    // an untouched default category follow the type. The first save fires amountChanged and
    // merchantChanged because their error texts become visible for the empty fields.
    const Case cases[] = {
        {"a keystroke in the amount", [](TransactionFormModel &f) { f.setAmount(QStringLiteral("250+1")); },
         {"amountChanged"}},
        {"a keystroke in the merchant", [](TransactionFormModel &f) { f.setMerchant(QStringLiteral("Ka")); },
         {"merchantChanged"}},
        {"a keystroke in the note", [](TransactionFormModel &f) { f.setNote(QStringLiteral("n")); }, {"noteChanged"}},
        {"another day", [](TransactionFormModel &f) { f.setYesterday(); }, {"dateChanged"}},
        {"a picked category", [](TransactionFormModel &f) { f.pickCategory(QStringLiteral("travel")); },
         {"categoryChanged"}},
        {"another type", [](TransactionFormModel &f) { f.setType(kIncome); },
         {"typeChanged", "frequentChanged", "categoryChanged"}},
        {"a first try at saving", [](TransactionFormModel &f) { f.save(); }, {"amountChanged", "merchantChanged"}},
    };
    for (const Case &c : cases) {
        FormBench bench;
        bench.form.begin();
        // Only the signals declared by the form's own class are spied on. Starting at methodOffset
        // skips the inherited QObject signals, such as destroyed.
        std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> spies;
        const QMetaObject *meta = bench.form.metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                spies.emplace_back(meta->method(i).name(), std::make_unique<QSignalSpy>(&bench.form, meta->method(i)));
        }
        // The edit runs once. Each listed signal must fire exactly once and every other signal
        // never, so a group that fires twice also fails.
        c.act(bench.form);
        for (const auto &[name, spy] : spies)
            EXPECT_EQ(spy->count(), c.notified.contains(name) ? 1 : 0) << c.edit << ": " << name.constData();
    }
}

// "250+120" is stored as its total in minor units: 370 × 100 = 37000. Merchant and note are
// trimmed at both ends. Both timestamps take the bench clock, 2025-03-15 12:00, and a new expense
// defaults to "food".
TEST(TransactionFormModel, SavingANewExpressionStoresItsTotalWithTrimmedTexts)
{
    FormBench bench;
    bench.form.begin();
    bench.form.setAmount(QStringLiteral("250+120"));
    bench.form.setMerchant(QStringLiteral("  Swiggy "));
    bench.form.setNote(QStringLiteral(" lunch\n"));
    ASSERT_TRUE(bench.form.save());
    const TransactionView view = bench.ledger.store->transactions();
    ASSERT_EQ(view.size(), 1);
    const Transaction &t = *view.begin();
    EXPECT_EQ(t.amountMinor, 37000);
    EXPECT_EQ(t.merchant, QStringLiteral("Swiggy"));
    EXPECT_EQ(t.note, QStringLiteral("lunch"));
    EXPECT_EQ(t.walletId, bench.wallet);
    EXPECT_EQ(t.currency, QStringLiteral("INR"));
    EXPECT_EQ(t.categoryId, QStringLiteral("food"));
    EXPECT_EQ(t.occurredAt, Fixtures::local(2025, 3, 15, 12));
    EXPECT_EQ(t.createdAt, Fixtures::local(2025, 3, 15, 12));
    EXPECT_FALSE(t.id.isEmpty());
}

TEST(TransactionFormModel, MerchantMustBeNamedAndShort)
{
    struct Case
    {
        QString merchant;
        QString message;
    };
    // 81 letters are refused, but 80 letters with a space on each side are accepted. The length is
    // therefore checked after trimming.
    const Case cases[] = {
        {QString(), QStringLiteral("Enter a name for this transaction")},
        {QStringLiteral("   "), QStringLiteral("Enter a name for this transaction")},
        {QString(81, u'a'), QStringLiteral("Keep it under 80 characters")},
        {QStringLiteral(" ") + QString(80, u'a') + QStringLiteral(" "), QString()},
    };
    for (const Case &c : cases) {
        FormBench bench;
        bench.form.begin();
        bench.form.setAmount(QStringLiteral("10"));
        bench.form.setMerchant(c.merchant);
        // save returns true only when there is no merchant message. A refused save stores nothing.
        EXPECT_EQ(bench.form.save(), c.message.isEmpty()) << qPrintable(c.merchant);
        EXPECT_EQ(bench.form.merchantError(), c.message);
        EXPECT_EQ(bench.ledger.store->transactions().size(), c.message.isEmpty() ? 1 : 0);
    }
}

// The default "food" becomes "salary" when the type turns to income, because the user never
// touched it. A picked category survives the type change.
TEST(TransactionFormModel, TypeChangeResetsOnlyAnUntouchedCategoryThatNoLongerFits)
{
    FormBench bench;
    bench.form.begin();
    EXPECT_EQ(bench.form.categoryId(), QStringLiteral("food"));
    EXPECT_EQ(bench.form.merchantLabel(), QStringLiteral("Merchant or payee"));
    bench.form.setType(kIncome);
    EXPECT_EQ(bench.form.categoryId(), QStringLiteral("salary"));
    EXPECT_EQ(bench.form.merchantLabel(), QStringLiteral("Payer or source"));

    FormBench picked;
    picked.form.begin();
    picked.form.pickCategory(QStringLiteral("groceries"));
    picked.form.setType(kIncome);
    EXPECT_EQ(picked.form.categoryId(), QStringLiteral("groceries"));

    FormBench preset;
    // The initial category must be set before begin. A category given this way counts as picked,
    // so a later type change keeps it and only swaps the hint text.
    preset.form.setInitialCategoryId(QStringLiteral("investments"));
    preset.form.begin();
    EXPECT_TRUE(preset.form.categoryPicked());
    EXPECT_EQ(preset.form.investmentHint(),
              QStringLiteral("Counted as invested, not spent: it stays out of your spending and budgets, and adds to "
                             "your Investments total."));
    preset.form.setType(kIncome);
    EXPECT_EQ(preset.form.categoryId(), QStringLiteral("investments"));
    EXPECT_EQ(preset.form.investmentHint(),
              QStringLiteral("Money coming back from savings (a matured FD, a redeemed fund). Shown as taken out "
                             "under Investments."));
}

// The bench clock stands at 2025-03-15 12:00. Each add below is an expense in "food" unless a type
// and category are given.
TEST(TransactionFormModel, FrequentPayeesAreRecentRepeatsOfTheFormsKind)
{
    FormBench bench;
    const auto day = [](int d) { return Fixtures::local(2025, 3, d, 10); };
    bench.add(QStringLiteral("Uber"), 20000, day(1));
    bench.add(QStringLiteral("Swiggy"), 30000, day(1));
    bench.add(QStringLiteral("Swiggy"), 30000, day(2));
    bench.add(QStringLiteral("uber "), 21000, day(3));
    bench.add(QStringLiteral("Swiggy"), 35000, day(4), TransactionType::expense, QStringLiteral("groceries"));
    bench.add(QStringLiteral("Swiggy"), 99000, Fixtures::local(2024, 12, 1)); // over 90 days ago
    bench.add(QStringLiteral("Zomato"), 1000, day(5));                        // once only
    bench.add(QStringLiteral("Amazon"), 5000, day(6), TransactionType::refund);
    bench.add(QStringLiteral("Amazon"), 5000, day(7), TransactionType::refund);
    bench.add(QStringLiteral("Acme"), 900000, day(1), TransactionType::income, QStringLiteral("salary"));
    bench.add(QStringLiteral("Acme"), 900000, day(8), TransactionType::income, QStringLiteral("salary"));
    // 2024-12-15 12:00 lies 31 + 31 + 28 = 90 days before the clock. Zomato is expected in the
    // list, so a transaction exactly 90 days old still counts.
    bench.add(QStringLiteral("Zomato"), 2000, Fixtures::local(2024, 12, 15, 12)); // exactly 90 days back

    const auto merchants = [&] {
        QStringList names;
        for (const QVariant &entry : bench.form.frequent())
            names << entry.toMap().value(QStringLiteral("merchant")).toString();
        return names;
    };
    // Inside the window Swiggy has 3 uses (its December 1 entry is too old). Zomato has 2. "Uber"
    // and "uber " merge into one entry of 2, shown as the trimmed "uber". Zomato's newest use,
    // March 5, beats uber's March 3, so it comes before uber. The Amazon refunds and Acme income
    // are left out of the expense list.
    bench.form.begin();
    // Most used first; equal counts keep the order of their newest transactions.
    EXPECT_EQ(merchants(), (QStringList{QStringLiteral("Swiggy"), QStringLiteral("Zomato"), QStringLiteral("uber")}));
    bench.form.setType(kIncome);
    EXPECT_EQ(merchants(), QStringList{QStringLiteral("Acme")});
    bench.form.setType(kRefund);
    // The refund form expects three entries. Refunds alone would give a single Amazon entry, so
    // the list is not drawn from refunds.
    EXPECT_EQ(merchants().size(), 3) << "refunds are not payees";

    bench.form.setType(kExpense);
    // Entry 0 is Swiggy. Its newest use (March 4, "groceries", 35000) fills the merchant, a picked
    // category and the amount "350.00".
    bench.form.chooseFrequent(0);
    EXPECT_EQ(bench.form.merchant(), QStringLiteral("Swiggy"));
    EXPECT_EQ(bench.form.categoryId(), QStringLiteral("groceries"));
    EXPECT_TRUE(bench.form.categoryPicked());
    EXPECT_EQ(bench.form.amount(), QStringLiteral("350.00"));
    bench.form.setAmount(QStringLiteral("12"));
    // Once an amount has been typed, choosing another payee leaves the amount as it is.
    bench.form.chooseFrequent(2);
    EXPECT_EQ(bench.form.amount(), QStringLiteral("12")) << "a typed amount stays";
}

TEST(TransactionFormModel, AtMostSixFrequentPayeesMostUsedFirst)
{
    FormBench bench;
    // Payee i gets two uses on March 1+i at 08:00 and 09:00; Payee 5 gets four. That makes eight
    // payees, cut down to six.
    for (int i = 0; i < 8; ++i) {
        for (int n = 0; n < 2 + (i == 5 ? 2 : 0); ++n)
            bench.add(QStringLiteral("Payee %1").arg(i), 100, Fixtures::local(2025, 3, 1 + i, 8 + n));
    }
    bench.form.begin();
    const QVariantList frequent = bench.form.frequent();
    ASSERT_EQ(frequent.size(), 6);
    // Payee 5 leads with 4 uses. The payees tied at 2 follow by their newest day, so Payee 7
    // (March 8) comes next.
    EXPECT_EQ(frequent.first().toMap().value(QStringLiteral("merchant")), QStringLiteral("Payee 5"));
    EXPECT_EQ(frequent.at(1).toMap().value(QStringLiteral("merchant")), QStringLiteral("Payee 7"));
}

TEST(TransactionFormModel, SuggestsACategoryFromHistoryUntilTheUserPicks)
{
    FormBench bench;
    bench.add(QStringLiteral("Big Basket"), 100, Fixtures::local(2025, 3, 1), TransactionType::expense,
              QStringLiteral("groceries"));
    bench.add(QStringLiteral("Acme"), 100, Fixtures::local(2025, 3, 1), TransactionType::income,
              QStringLiteral("salary"));
    bench.form.begin();
    // "big basket 22" is expected to pick up the "groceries" used before for "Big Basket". A
    // merchant with no matching history ("Corner shop") falls back to "food" and clears the
    // suggested flag.
    bench.form.setMerchant(QStringLiteral("big basket 22"));
    EXPECT_EQ(bench.form.categoryId(), QStringLiteral("groceries"));
    EXPECT_TRUE(bench.form.categorySuggested());
    bench.form.setMerchant(QStringLiteral("Corner shop"));
    EXPECT_EQ(bench.form.categoryId(), QStringLiteral("food"));
    EXPECT_FALSE(bench.form.categorySuggested());
    // Acme only appears on income, so the expense form takes no category from it.
    bench.form.setMerchant(QStringLiteral("Acme"));
    EXPECT_EQ(bench.form.categoryId(), QStringLiteral("food")) << "an income payer suggests nothing for spending";

    // After an explicit pick, merchant changes no longer move the category.
    bench.form.pickCategory(QStringLiteral("health"));
    bench.form.setMerchant(QStringLiteral("Big Basket"));
    EXPECT_EQ(bench.form.categoryId(), QStringLiteral("health"));
    EXPECT_FALSE(bench.form.categorySuggested());
}

TEST(TransactionFormModel, SplittingSetsTheShareAndRewritesItsNoteLine)
{
    FormBench bench;
    bench.form.begin();
    bench.form.setAmount(QStringLiteral("1000"));
    bench.form.setNote(QStringLiteral("Team dinner"));
    SplitBillModel split;
    // The split starts from the form's currency and amount text, which shows the 1000 as
    // "1000.00".
    split.start(bench.form.currency(), bench.form.amount());
    EXPECT_EQ(split.bill(), QStringLiteral("1000.00"));
    EXPECT_EQ(split.billLabel(), QStringLiteral("Whole bill (INR)"));
    split.more();
    // With one more person than the default two, 1000 / 3 is 333.333…. The expected share is
    // 333.34, so it rounds up rather than down to 333.33.
    EXPECT_EQ(split.shareText(), QStringLiteral("Your share: ₹333.34"));
    bench.form.applySplit(&split);
    EXPECT_EQ(bench.form.amount(), QStringLiteral("333.34"));
    // The split writes a summary line above the existing note.
    EXPECT_EQ(bench.form.note(), QStringLiteral("Split 3 ways · bill ₹1,000.00\nTeam dinner"));

    // A note at its limit takes no more typing, but the split line above it is kept.
    bench.form.setNote(QString(240, u'n'));
    EXPECT_EQ(bench.form.note().size(), 240);
    bench.form.setNote(QString(241, u'n'));
    EXPECT_EQ(bench.form.note().size(), 240);
    bench.form.applySplit(&split);
    // "Split 3 ways · bill ₹1,000.00" is 29 characters; with the newline it adds 30. The split
    // line is therefore kept even though the note goes past 240.
    EXPECT_EQ(bench.form.note().size(), 30 + 240);
    bench.form.setNote(bench.form.note().chopped(1));
    // Cutting one character from the 270-character note is accepted, although the result is still
    // over 240.
    EXPECT_EQ(bench.form.note().size(), 30 + 239) << "shortening is always allowed";
    bench.form.setNote(QStringLiteral("Team dinner"));

    // The bill "600+600" totals 1200. Split between 2, that gives 600.00 each.
    split.setBill(QStringLiteral("600+600"));
    split.fewer();
    bench.form.applySplit(&split);
    EXPECT_EQ(bench.form.amount(), QStringLiteral("600.00"));
    // Applying a second split replaces the earlier summary line instead of stacking another one
    // above the note.
    EXPECT_EQ(bench.form.note(), QStringLiteral("Split 2 ways · bill ₹1,200.00\nTeam dinner"));
}

TEST(TransactionFormModel, AddAgainStartsANewFormNowWithTheSameDetails)
{
    FormBench bench;
    const QString id = bench.add(QStringLiteral("Gym"), 150000, Fixtures::local(2025, 2, 10, 7, 30),
                                 TransactionType::expense, QStringLiteral("health"), QStringLiteral("Monthly"));
    bench.form.setExistingId(id);
    bench.form.begin();
    ASSERT_TRUE(bench.form.editing());
    // The template handed out is the id of the transaction being edited.
    const QString templateId = bench.form.addAgainTemplate();
    EXPECT_EQ(templateId, id);

    TransactionFormModel again;
    // The second form needs the same services before begin so it can read the template from the
    // store.
    again.setServices(bench.ledger.store.get(), &bench.receipts, &bench.toasts);
    again.setTemplateId(templateId);
    again.begin();
    EXPECT_FALSE(again.editing());
    EXPECT_EQ(again.title(), QStringLiteral("New transaction"));
    // The copy keeps amount, merchant, note and category but takes today's date (March 15, not
    // February 10). It offers no frequent payees, and saving adds a second transaction.
    EXPECT_EQ(again.dateLabel(), QStringLiteral("Mar 15, 2025"));
    EXPECT_EQ(again.amount(), QStringLiteral("1500.00"));
    EXPECT_EQ(again.merchant(), QStringLiteral("Gym"));
    EXPECT_EQ(again.note(), QStringLiteral("Monthly"));
    EXPECT_EQ(again.categoryId(), QStringLiteral("health"));
    EXPECT_TRUE(again.categoryPicked());
    EXPECT_TRUE(again.frequent().isEmpty());
    ASSERT_TRUE(again.save());
    EXPECT_EQ(bench.ledger.store->transactions().size(), 2);
    EXPECT_EQ(bench.stored(id)->occurredAt, Fixtures::local(2025, 2, 10, 7, 30)) << "the original stays";
}

TEST(TransactionFormModel, EditingKeepsIdentityAndChangesTheRest)
{
    FormBench bench;
    const QString id = bench.add(QStringLiteral("Cafe"), 25000, Fixtures::local(2025, 3, 14, 9, 45));
    const Transaction before = *bench.stored(id);
    // With the clock at March 15 18:00, the stored March 14 09:45 counts as yesterday.
    bench.ledger.clock.set(Fixtures::local(2025, 3, 15, 18));
    bench.form.setExistingId(id);
    bench.form.begin();
    EXPECT_EQ(bench.form.title(), QStringLiteral("Edit transaction"));
    EXPECT_EQ(bench.form.saveLabel(), QStringLiteral("Save changes"));
    EXPECT_EQ(bench.form.amount(), QStringLiteral("250.00"));
    EXPECT_TRUE(bench.form.onYesterday());
    EXPECT_FALSE(bench.form.categoryPicked());
    bench.form.setMerchant(QStringLiteral("Blue Tokai"));
    // The merchant is changed without a suggestion, so the category stays "food" while editing.
    EXPECT_EQ(bench.form.categoryId(), QStringLiteral("food")) << "no suggestions while editing";
    bench.form.setType(kRefund);
    bench.form.setAmount(QStringLiteral("99.5"));
    bench.form.setDay(QDate(2025, 3, 1));
    ASSERT_TRUE(bench.form.save());
    // id, wallet, currency and createdAt are kept. Type, amount, merchant and day change, and 99.5
    // is stored as 9950.
    const Transaction after = *bench.stored(id);
    EXPECT_EQ(after.id, before.id);
    EXPECT_EQ(after.walletId, before.walletId);
    EXPECT_EQ(after.currency, before.currency);
    EXPECT_EQ(after.createdAt, before.createdAt);
    EXPECT_EQ(after.type, TransactionType::refund);
    EXPECT_EQ(after.amountMinor, 9950);
    EXPECT_EQ(after.merchant, QStringLiteral("Blue Tokai"));
    EXPECT_EQ(after.occurredAt, Fixtures::local(2025, 3, 1, 9, 45)) << "a picked day keeps the time";
    EXPECT_EQ(bench.ledger.store->transactions().size(), 1);
}

// The clock is set before begin so that today and the pickable range come from it.
TEST(TransactionFormModel, DayChipsAndPickerBounds)
{
    FormBench bench;
    bench.ledger.clock.set(Fixtures::local(2025, 3, 15, 21, 5));
    bench.form.begin();
    EXPECT_TRUE(bench.form.onToday());
    EXPECT_EQ(bench.form.dateLabel(), QStringLiteral("Mar 15, 2025"));
    // Days can be picked from 2015-01-01 up to today and no later.
    EXPECT_EQ(bench.form.firstPickable(), QDate(2015, 1, 1));
    EXPECT_EQ(bench.form.lastPickable(), QDate(2025, 3, 15));
    bench.form.setYesterday();
    EXPECT_TRUE(bench.form.onYesterday());
    EXPECT_FALSE(bench.form.onToday());
    EXPECT_EQ(bench.form.date(), QDateTime(QDate(2025, 3, 14), QTime(21, 5)));
    // An invalid date, tomorrow and the day before 2015-01-01 are each ignored, so the day stays
    // March 14.
    for (const QDate &refused : {QDate(), QDate(2025, 3, 16), QDate(2014, 12, 31)})
        bench.form.setDay(refused);
    EXPECT_EQ(bench.form.day(), QDate(2025, 3, 14));
    bench.form.setDay(QDate(2015, 1, 1));
    // Changing the day keeps the time 21:05.
    EXPECT_EQ(bench.form.date(), QDateTime(QDate(2015, 1, 1), QTime(21, 5)));
    bench.form.setToday();
    EXPECT_EQ(bench.form.date(), QDateTime(QDate(2025, 3, 15), QTime(21, 5)));
}

TEST(TransactionFormModel, DeleteThenUndoBringsTheTransactionBackWithItsReceipt)
{
    FormBench bench;
    QJSEngine engine;
    // The engine is passed in so the form can hand the toast a callable undo QJSValue.
    bench.form.setServices(bench.ledger.store.get(), &bench.receipts, &bench.toasts, &engine);
    const QString id = bench.add(QStringLiteral("Dmart"), 54000, Fixtures::local(2025, 3, 12));
    ASSERT_TRUE(bench.receipts.save(id, QByteArrayLiteral("photo")));
    bench.form.setExistingId(id);
    bench.form.begin();
    // The prompt quotes the merchant with typographic quotes.
    EXPECT_EQ(bench.form.deletePrompt(), QStringLiteral("“Dmart” will be removed. You can undo this briefly."));
    QSignalSpy toasts(&bench.toasts, &ToastCenter::toastRequested);
    ASSERT_TRUE(bench.form.deleteTransaction());
    EXPECT_EQ(bench.ledger.store->transactions().size(), 0);
    ASSERT_EQ(toasts.size(), 1);
    // Toast argument 0 is the message and 3 the action label. Argument 4 is the undo callback,
    // called next.
    EXPECT_EQ(toasts.first().at(0).toString(), QStringLiteral("Deleted “Dmart”"));
    EXPECT_EQ(toasts.first().at(3).toString(), QStringLiteral("Undo"));
    toasts.first().at(4).value<QJSValue>().call();
    EXPECT_EQ(bench.ledger.store->transactions().size(), 1);
    // Undo brings back both the transaction and its stored receipt bytes.
    EXPECT_EQ(bench.receipts.read(id), QByteArrayLiteral("photo"));
}

TEST(TransactionFormModel, ReceiptIsSavedWithTheTransactionOrDroppedWhenItCannotBe)
{
    FormBench bench;
    bench.form.begin();
    bench.form.setAmount(QStringLiteral("10"));
    bench.form.setMerchant(QStringLiteral("Shop"));
    bench.form.attachReceipt(QByteArrayLiteral("jpeg"));
    EXPECT_TRUE(bench.form.hasReceipt());
    ASSERT_TRUE(bench.form.save());
    // The receipt is stored under the new transaction's id.
    const QString id = bench.ledger.store->transactions().begin()->id;
    EXPECT_EQ(bench.receipts.read(id), QByteArrayLiteral("jpeg"));

    // Editing shows the stored receipt once it has been read; removing it deletes the file.
    bench.form.setExistingId(id);
    bench.form.begin();
    // When editing, the stored receipt is not there right after begin. It arrives once pending
    // events are processed.
    EXPECT_FALSE(bench.form.hasReceipt());
    QCoreApplication::processEvents();
    EXPECT_EQ(bench.form.receipt(), QByteArrayLiteral("jpeg"));
    // Removing the receipt and saving deletes the stored file for that id.
    bench.form.removeReceipt();
    ASSERT_TRUE(bench.form.save());
    EXPECT_FALSE(bench.receipts.has(id));

    // A Receipts built with an empty path cannot store anything. The save still succeeds, the
    // picture is dropped and no ids are recorded.
    Receipts unavailable(QString{});
    FormBench nowhere;
    nowhere.form.setServices(nowhere.ledger.store.get(), &unavailable, &nowhere.toasts);
    nowhere.form.begin();
    nowhere.form.setAmount(QStringLiteral("10"));
    nowhere.form.setMerchant(QStringLiteral("Shop"));
    nowhere.form.attachReceipt(QByteArrayLiteral("jpeg"));
    EXPECT_TRUE(nowhere.form.save());
    EXPECT_EQ(nowhere.ledger.store->transactions().size(), 1);
    EXPECT_TRUE(unavailable.ids().isEmpty());
}

TEST(TransactionFormModel, ClosingWithoutSavingStoresNothing)
{
    FormBench bench;
    const QString id = bench.add(QStringLiteral("Cafe"), 25000, Fixtures::local(2025, 3, 14));
    ASSERT_TRUE(bench.receipts.save(id, QByteArrayLiteral("old")));
    const Transaction before = *bench.stored(id);
    {
        TransactionFormModel form;
        form.setServices(bench.ledger.store.get(), &bench.receipts, &bench.toasts);
        form.setExistingId(id);
        form.begin();
        form.setAmount(QStringLiteral("1"));
        form.attachReceipt(QByteArrayLiteral("new"));
    }
    EXPECT_EQ(bench.stored(id)->amountMinor, before.amountMinor);
    EXPECT_EQ(bench.stored(id)->updatedAt, before.updatedAt);
    EXPECT_EQ(bench.receipts.read(id), QByteArrayLiteral("old"));
}
