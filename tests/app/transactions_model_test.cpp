// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/toast_center.h"
#include "features/transactions/transactions_model.h"
#include "ledger_fixtures.h"

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Fixtures::local;

// Today is Saturday 15 March 2025 (noon). Two transactions straddle midnight of the 14th.
struct ActivityLedger
{
    // Six transactions span five local days, from today back to 20 February. The store is set
    // last, so the model builds from all of them.
    ActivityLedger()
    {
        wallet = ledger.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
        add(QStringLiteral("Swiggy"), 25000, local(2025, 3, 15, 9, 30), TransactionType::expense, QStringLiteral("food"));
        add(QStringLiteral("Cafe Mocha"), 12000, local(2025, 3, 15, 0, 1), TransactionType::expense, QStringLiteral("food"));
        add(QStringLiteral("Metro card"), 5000, local(2025, 3, 14, 23, 59), TransactionType::expense,
            QStringLiteral("transport"), QStringLiteral("Monthly PASS"));
        add(QStringLiteral("Amazon"), 50000, local(2025, 3, 10, 17, 30), TransactionType::refund, QStringLiteral("shopping"));
        add(QStringLiteral("Acme Corp"), 1000000, local(2025, 3, 1), TransactionType::income, QStringLiteral("salary"));
        add(QStringLiteral("Index fund"), 200000, local(2025, 2, 20), TransactionType::expense,
            QStringLiteral("investments"));
        model.setStore(ledger.store.get());
    }

    void add(const QString &merchant, qint64 amount, Instant at, TransactionType type, const QString &category,
             const QString &note = {})
    {
        Transaction t = Fixtures::transaction(wallet, amount, at, type, category);
        t.merchant = merchant;
        t.note = note;
        ledger.store->addTransaction(t);
    }

    // Collects `role` as text from each row, or only from rows of `kind` when one is given. It
    // walks rows in list order, which is newest first.
    [[nodiscard]] QStringList column(int role, std::optional<TransactionsModel::RowKind> kind = {}) const
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r) {
            const QModelIndex i = model.index(r);
            if (!kind || i.data(TransactionsModel::KindRole).toInt() == *kind)
                out << i.data(role).toString();
        }
        return out;
    }
    // Transaction rows only, skipping headers and day totals.
    [[nodiscard]] QStringList merchants() const
    {
        return column(TransactionsModel::MerchantRole, TransactionsModel::TransactionRow);
    }

    Fixtures::Ledger ledger;
    QString wallet;
    TransactionsModel model;
};

} // namespace

// Each case sets filters on a fresh ledger and checks which merchants remain, in list order.
TEST(TransactionsFilter, KeepsWhatEachFilterAsksFor)
{
    struct Case
    {
        const char *name;
        std::function<void(TransactionsModel &)> set;
        QStringList merchants;
    };
    const QStringList all{QStringLiteral("Swiggy"), QStringLiteral("Cafe Mocha"), QStringLiteral("Metro card"),
                          QStringLiteral("Amazon"), QStringLiteral("Acme Corp"), QStringLiteral("Index fund")};
    // " DIN " is trimmed and matched without case against the "Food & dining" label. "this month"
    // drops only the 20 February investment. The one-day case keeps Metro card at 23:59 on the
    // 14th but not Cafe Mocha at 00:01 on the 15th. In the combined case, Swiggy has no "c",
    // Amazon is a refund, Acme is income and the investment is outside the week.
    const Case cases[] = {
        {"nothing set", [](TransactionsModel &) {}, all},
        {"category label matches", [](TransactionsModel &m) { m.setQuery(QStringLiteral("  DIN ")); },
         {QStringLiteral("Swiggy"), QStringLiteral("Cafe Mocha")}},
        {"note matches in any case", [](TransactionsModel &m) { m.setQuery(QStringLiteral("pass")); },
         {QStringLiteral("Metro card")}},
        {"merchant matches", [](TransactionsModel &m) { m.setQuery(QStringLiteral("acme")); }, {QStringLiteral("Acme Corp")}},
        {"blank query", [](TransactionsModel &m) { m.setQuery(QStringLiteral("   ")); }, all},
        {"type", [](TransactionsModel &m) { m.setType(int(TransactionType::refund)); }, {QStringLiteral("Amazon")}},
        {"two categories",
         [](TransactionsModel &m) { m.setCategoryIds({QStringLiteral("food"), QStringLiteral("transport")}); },
         {QStringLiteral("Swiggy"), QStringLiteral("Cafe Mocha"), QStringLiteral("Metro card")}},
        {"this month", [](TransactionsModel &m) { m.setPeriod(PeriodSelection(ReportPeriod::thisMonth)); }, all.first(5)},
        {"one custom day",
         [](TransactionsModel &m) { m.setPeriod(PeriodSelection::custom(QDate(2025, 3, 14), QDate(2025, 3, 14))); },
         {QStringLiteral("Metro card")}},
        {"filters combine",
         [](TransactionsModel &m) {
             m.setType(int(TransactionType::expense));
             m.setQuery(QStringLiteral("c"));
             m.setPeriod(PeriodSelection(ReportPeriod::thisWeek));
         },
         {QStringLiteral("Cafe Mocha"), QStringLiteral("Metro card")}},
    };
    // A new ledger for each case keeps filters from one case from leaking into the next.
    for (const Case &c : cases) {
        ActivityLedger f;
        c.set(f.model);
        EXPECT_EQ(f.merchants(), c.merchants) << c.name;
    }
}

// Amounts are in hundredths: 25000 shows as ₹250.00.
TEST(TransactionsList, GroupsByLocalDayWithTotals)
{
    ActivityLedger f;
    EXPECT_EQ(f.column(TransactionsModel::DayLabelRole, TransactionsModel::DayHeader),
              (QStringList{QStringLiteral("Today"), QStringLiteral("Yesterday"), QStringLiteral("Monday, March 10, 2025"),
                           QStringLiteral("Saturday, March 1, 2025"), QStringLiteral("Thursday, February 20, 2025")}));
    // Day totals net spending against refunds only. Today is −(250 + 120) = −₹370 and 10 March's
    // refund gives +₹500. Income and investment days show ₹0.00 and carry their sums in the detail
    // instead.
    EXPECT_EQ(f.column(TransactionsModel::TotalDetailRole, TransactionsModel::DayTotal),
              (QStringList{QStringLiteral("2 transactions"), QStringLiteral("1 transaction"),
                           QStringLiteral("1 transaction"), QStringLiteral("1 transaction · +₹10,000.00 in"),
                           QStringLiteral("1 transaction · ₹2,000.00 invested")}));
    // A day whose refunds exceed its spending shows the excess with a plus.
    EXPECT_EQ(f.column(TransactionsModel::TotalAmountRole, TransactionsModel::DayTotal),
              (QStringList{QStringLiteral("−₹370.00"), QStringLiteral("−₹50.00"), QStringLiteral("+₹500.00"),
                           QStringLiteral("₹0.00"), QStringLiteral("₹0.00")}));
    EXPECT_EQ(f.column(TransactionsModel::TotalToneRole, TransactionsModel::DayTotal).first(), QStringLiteral("expense"));

    // Header, rows, total per day; the last row of a day draws no divider.
    EXPECT_EQ(f.model.rowCount(), 6 + 2 * 5);
    // Row 0 is today's header, row 1 is Swiggy and row 2 is Cafe Mocha, which ends the day.
    EXPECT_FALSE(f.model.index(1).data(TransactionsModel::LastInDayRole).toBool());
    EXPECT_TRUE(f.model.index(2).data(TransactionsModel::LastInDayRole).toBool());
}

TEST(TransactionsList, RowTexts)
{
    ActivityLedger f;
    struct Case
    {
        int row;
        QString detail;
        QString amount;
        QString tone;
    };
    // Rows: 0 header, 1 Swiggy, 2 Cafe Mocha, 3 total, 4 header, 5 Metro card, 6 total, 7 header,
    // 8 Amazon, 9 total, 10 header, 11 Acme Corp.
    const Case cases[] = {
        {1, QStringLiteral("Food & dining · Mar 15 9:30 AM"), QStringLiteral("−₹250.00"), QStringLiteral("expense")},
        {8, QStringLiteral("Shopping · Mar 10 5:30 PM"), QStringLiteral("+₹500.00"), QStringLiteral("refund")},
        {11, QStringLiteral("Salary · Mar 1 12:00 PM"), QStringLiteral("+₹10,000.00"), QStringLiteral("income")},
    };
    for (const Case &c : cases) {
        const QModelIndex i = f.model.index(c.row);
        EXPECT_EQ(i.data(TransactionsModel::DetailRole).toString(), c.detail);
        EXPECT_EQ(i.data(TransactionsModel::AmountRole).toString(), c.amount);
        EXPECT_EQ(i.data(TransactionsModel::AmountToneRole).toString(), c.tone);
    }
    EXPECT_EQ(f.model.index(1).data(TransactionsModel::CategoryIconRole).toString(), QStringLiteral("restaurant"));
    EXPECT_FALSE(f.model.index(1).data(TransactionsModel::HasReceiptRole).toBool());
}

TEST(TransactionsList, TotalsLineOnlyWhileFiltered)
{
    ActivityLedger f;
    EXPECT_EQ(f.model.totalsLine(), QString());
    f.model.setType(int(TransactionType::expense));
    // With only expenses, spent is 250 + 120 + 50 = ₹420. The investment counts as saved, not
    // spent.
    EXPECT_EQ(f.model.totalsLine(), QStringLiteral("4 transactions · Spent ₹420.00 · Saved ₹2,000.00"));
    // -1 clears the type filter.
    f.model.setType(-1);
    f.model.setQuery(QStringLiteral("a"));
    // "a" keeps everything except Swiggy. Spent is 120 + 50 − 500 = −₹330, because the Amazon
    // refund counts against spending.
    EXPECT_EQ(f.model.totalsLine(),
              QStringLiteral("5 transactions · Spent −₹330.00 · Income ₹10,000.00 · Saved ₹2,000.00"));
}

TEST(TransactionsList, CategoryChip)
{
    ActivityLedger f;
    struct Case
    {
        QStringList ids;
        QString label;
        QString icon;
        QString color;
    };
    // No categories gives the generic chip, and one gives that category's label, icon and colour.
    // Two fall back to a count with the generic icon and no colour.
    const Case cases[] = {
        {{}, QStringLiteral("All categories"), QStringLiteral("category"), QString()},
        {{QStringLiteral("food")}, QStringLiteral("Food & dining"), QStringLiteral("restaurant"), QStringLiteral("#f59e0b")},
        {{QStringLiteral("food"), QStringLiteral("transport")}, QStringLiteral("2 categories"), QStringLiteral("category"),
         QString()},
    };
    for (const Case &c : cases) {
        f.model.setCategoryIds(c.ids);
        EXPECT_EQ(f.model.categoryChipLabel(), c.label);
        EXPECT_EQ(f.model.categoryChipIcon(), c.icon);
        EXPECT_EQ(f.model.categoryChipColor(), c.color);
    }
    // Toggling a selected category removes it from the set left by the last case.
    f.model.toggleCategory(QStringLiteral("food"));
    EXPECT_EQ(f.model.categoryIds(), QStringList{QStringLiteral("transport")});
    int checked = 0;
    for (const QVariant &option : f.model.categoryOptions())
        checked += option.toMap().value(QStringLiteral("checked")).toBool();
    // Only transport stays checked among the options.
    EXPECT_EQ(checked, 1);
}

TEST(TransactionsList, EmptyStates)
{
    ActivityLedger f;
    // A 2020 range matches nothing while the ledger has data, so the message points at the
    // filters.
    f.model.setPeriod(PeriodSelection::custom(QDate(2020, 1, 1), QDate(2020, 1, 31)));
    EXPECT_EQ(f.model.rowCount(), 0);
    EXPECT_EQ(f.model.emptyMessage(), QStringLiteral("Nothing matches these filters."));
    EXPECT_TRUE(f.model.showClearFilters());
    f.model.setQuery(QStringLiteral("x"));
    // Clears the query and the period together.
    f.model.clearFilters();
    EXPECT_EQ(f.model.visibleCount(), 6);
    EXPECT_FALSE(f.model.filtered());
    EXPECT_EQ(f.model.query(), QString());

    Fixtures::Ledger empty;
    empty.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main"));
    TransactionsModel model;
    model.setStore(empty.store.get());
    // With an empty ledger, the "no transactions yet" message wins even while a filter is set, and
    // no clear button is offered.
    model.setType(int(TransactionType::income));
    EXPECT_EQ(model.emptyMessage(), QStringLiteral("No transactions yet. Use the + button to add one."));
    EXPECT_FALSE(model.showClearFilters());
    EXPECT_TRUE(model.summary().value(QStringLiteral("empty")).toBool());
}

TEST(TransactionsSummary, AddsUpTheVisibleList)
{
    ActivityLedger f;
    const QVariantMap s = f.model.summary();
    QStringList tiles;
    for (const QVariant &tile : s.value(QStringLiteral("tiles")).toList())
        tiles << tile.toMap().value(QStringLiteral("label")).toString() + QLatin1Char('=')
                + tile.toMap().value(QStringLiteral("amount")).toString() + QLatin1Char('/')
                + tile.toMap().value(QStringLiteral("tone")).toString();
    // Spent is 250 + 120 + 50 − 500 = −₹80. Left over is 10000 − (−80) − 2000 = ₹8,080.
    EXPECT_EQ(tiles, (QStringList{QStringLiteral("Spent=−₹80.00/expense"), QStringLiteral("Income=₹10,000.00/income"),
                                  QStringLiteral("Invested=₹2,000.00/#059669"),
                                  QStringLiteral("Left over=₹8,080.00/primary")}));
    // Net spending is negative (the refund is larger), so no daily average.
    EXPECT_EQ(s.value(QStringLiteral("countLine")).toString(), QStringLiteral("6 transactions on 5 days"));
    const QVariantList categories = s.value(QStringLiteral("categories")).toList();
    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(categories.at(0).toMap().value(QStringLiteral("label")).toString(), QStringLiteral("Food & dining"));
    // The second category's share is transport's 50 against food's 370.
    EXPECT_DOUBLE_EQ(categories.at(1).toMap().value(QStringLiteral("share")).toDouble(), 50.0 / 370.0);
    // The investment is the largest expense but is not spending.
    EXPECT_EQ(s.value(QStringLiteral("biggestExpense")).toString(), QStringLiteral("Swiggy · ₹250.00 · Mar 15"));

    f.model.setType(int(TransactionType::expense));
    // Expenses fall on three days (15 March, 14 March and 20 February), so ₹420 / 3 = ₹140 a day.
    EXPECT_EQ(f.model.summary().value(QStringLiteral("countLine")).toString(),
              QStringLiteral("4 transactions on 3 days · about ₹140.00 spent a day"));
    EXPECT_EQ(f.model.filterDescription(), QStringLiteral("All time · Expense"));
    f.model.setQuery(QStringLiteral(" cafe "));
    f.model.setCategoryIds({QStringLiteral("food")});
    // The query shows trimmed and in quotes, after the category.
    EXPECT_EQ(f.model.filterDescription(), QStringLiteral("All time · Expense · Food & dining · “cafe”"));
}

TEST(TransactionsSummary, ListsSixCategoriesAndCountsTheRest)
{
    ActivityLedger f;
    const QStringList ids{QStringLiteral("groceries"), QStringLiteral("travel"), QStringLiteral("bills"),
                          QStringLiteral("books"), QStringLiteral("pets"), QStringLiteral("games")};
    // Amounts of 10 to 60 rupees, all on 12 March.
    for (qsizetype i = 0; i < ids.size(); ++i)
        f.add(QStringLiteral("Shop"), 1000 * (i + 1), local(2025, 3, 12), TransactionType::expense, ids.at(i));
    const QVariantMap s = f.model.summary();
    // Food, transport and six new ones make eight spending categories. Six are listed and the
    // other two are counted.
    EXPECT_EQ(s.value(QStringLiteral("categories")).toList().size(), 6);
    EXPECT_EQ(s.value(QStringLiteral("moreCategories")).toString(), QStringLiteral("and 2 more categories"));
}

TEST(TransactionsList, FollowsTheStoreAndDeletesWithUndo)
{
    ActivityLedger f;
    ToastCenter toasts;
    QJSEngine engine;
    // The model lives on the stack, so C++ ownership keeps the engine from deleting it. Wrapping
    // it ties it to this engine, whose JS value type the undo callback uses.
    QJSEngine::setObjectOwnership(&f.model, QJSEngine::CppOwnership);
    engine.newQObject(&f.model);
    f.model.setToasts(&toasts);
    QSignalSpy toastSpy(&toasts, &ToastCenter::toastRequested);

    // Row 1 is Swiggy, the newest transaction.
    const QString id = f.model.index(1).data(TransactionsModel::TransactionIdRole).toString();
    EXPECT_EQ(f.model.deletePrompt(id), QStringLiteral("“Swiggy” will be removed. You can undo this briefly."));
    ASSERT_TRUE(f.model.deleteWithUndo(id));
    EXPECT_FALSE(f.merchants().contains(QStringLiteral("Swiggy")));
    ASSERT_EQ(toastSpy.size(), 1);
    // Argument 0 of the toast is its text, argument 3 the action label and argument 4 the undo
    // callback.
    EXPECT_EQ(toastSpy.at(0).at(0).toString(), QStringLiteral("Deleted “Swiggy”"));
    EXPECT_EQ(toastSpy.at(0).at(3).toString(), QStringLiteral("Undo"));

    // Running the callback restores Swiggy at the top of the list.
    toastSpy.at(0).at(4).value<QJSValue>().call();
    EXPECT_EQ(f.merchants().first(), QStringLiteral("Swiggy"));
    EXPECT_FALSE(f.model.deleteWithUndo(QStringLiteral("no-such-id")));

    // A change made elsewhere shows at once.
    f.add(QStringLiteral("Bakery"), 3000, local(2025, 3, 15, 11), TransactionType::expense, QStringLiteral("snacks"));
    // Bakery at 11:00 is newer than Swiggy at 9:30, so it shows first as soon as the store
    // changes.
    EXPECT_EQ(f.merchants().first(), QStringLiteral("Bakery"));
}

// A list out of sight holds no rows while the ledger changes, and is whole again once shown,
// filters included.
TEST(TransactionsList, BuildsOnlyWhileActive)
{
    // With a fatal tester attached, any inconsistent model signal while inactive or on
    // reactivation ends the test.
    ActivityLedger f;
    QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.model.setActive(false);
    f.add(QStringLiteral("Bakery"), 3000, local(2025, 3, 15, 11), TransactionType::expense, QStringLiteral("snacks"));
    f.model.setQuery(QStringLiteral("bakery"));
    EXPECT_EQ(f.model.rowCount(), 0);

    // On reactivation the list rebuilds with the query kept, so only Bakery matches.
    f.model.setActive(true);
    EXPECT_EQ(f.merchants(), QStringList{QStringLiteral("Bakery")});
    f.model.clearFilters();
    // Clearing the filters shows the six seeded rows plus Bakery.
    EXPECT_EQ(f.merchants().size(), 7);
}

TEST(TransactionsList, PassesTheModelTester)
{
    ActivityLedger f;
    // Drives filter changes, a store change and a clear with the tester watching every signal.
    QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.model.setQuery(QStringLiteral("o"));
    f.model.setPeriod(PeriodSelection(ReportPeriod::today));
    f.add(QStringLiteral("Bakery"), 3000, local(2025, 3, 15, 11), TransactionType::expense, QStringLiteral("snacks"));
    f.model.clearFilters();
    EXPECT_GT(f.model.rowCount(), 0);
}

TEST(TransactionsList, OtherCurrenciesAreShownButNotSummed)
{
    ActivityLedger f;
    // 1250 hundredths of USD shows as $12.50.
    Transaction usd = Fixtures::transaction(f.wallet, 1250, local(2025, 3, 15, 11), TransactionType::expense,
                                            QStringLiteral("travel"), QStringLiteral("USD"));
    usd.merchant = QStringLiteral("Hotel");
    // The copy gets its own id, so the store keeps both transactions.
    Transaction unknown = usd;
    unknown.id = QStringLiteral("unknown-currency");
    unknown.currency = QStringLiteral("XYZ");
    unknown.merchant = QStringLiteral("Kiosk");
    f.ledger.store->addTransactions({usd, unknown});

    // Both are at 11:00, newer than Swiggy, so they lead the list. An unknown currency shows the
    // raw amount with its code.
    EXPECT_EQ(f.column(TransactionsModel::AmountRole, TransactionsModel::TransactionRow).first(2),
              (QStringList{QStringLiteral("−$12.50"), QStringLiteral("−1250 XYZ")}));
    // Counted in the day's number, not in its sum.
    EXPECT_EQ(f.model.index(5).data(TransactionsModel::TotalDetailRole).toString(), QStringLiteral("4 transactions"));
    EXPECT_EQ(f.model.index(5).data(TransactionsModel::TotalAmountRole).toString(), QStringLiteral("−₹370.00"));
    EXPECT_EQ(f.model.summary().value(QStringLiteral("biggestExpense")).toString(), QStringLiteral("Swiggy · ₹250.00 · Mar 15"));
}
