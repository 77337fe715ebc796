// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_app.h"
#include "features/budgets/budget_dialog_form.h"
#include "ledger_fixtures.h"
#include "persistence/sqlite_preference_store.h"
#include "qml_warnings.h"
#include "ui_rig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Fixtures::local;

// Every test in the fixture loads this host page from the test QML folder, which is given at build
// time.
const QUrl kHost = QUrl::fromLocalFile(QStringLiteral(KOVANI_APP_TEST_QML_DIR "/BudgetsHost.qml"));

// The Budgets section alone, on 15 March 2025, over a wallet with some March spending.
class BudgetsPageTest : public ::testing::Test
{
protected:
    // The clock is fixed at 15 March 2025, 18:00. Each listed expense falls on its own March day,
    // starting on the 1st, in minor units: 460000 is ₹4,600.00.
    BudgetsPageTest()
    {
        rig.clock.set(local(2025, 3, 15, 18));
        wallet = rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
        // Together with the later budgets these amounts give the statuses checked below. Groceries
        // is 7,200 of 8,000 (90 %), food 4,600 of 5,000 (92 %), transport 1,800 of 2,400 (75 %),
        // bills 2,400 of 4,800 (50 %), and shopping 5,200 of 4,000 (over).
        const std::pair<const char *, qint64> spent[] = {
            {"food", 460000}, {"groceries", 720000}, {"transport", 180000}, {"shopping", 520000}, {"bills", 240000},
        };
        QList<Transaction> list;
        int day = 1;
        for (const auto &[category, amount] : spent)
            list << Fixtures::transaction(wallet, amount, local(2025, 3, day++), TransactionType::expense,
                                          QString::fromLatin1(category));
        rig.store->addTransactions(list);
    }

    void budget(const char *key, qint64 limit, std::optional<QString> month = std::nullopt)
    {
        Budget b;
        b.walletId = wallet;
        b.categoryId = QString::fromLatin1(key);
        b.monthlyLimitMinor = limit;
        b.currency = QStringLiteral("INR");
        b.month = month;
        rig.store->setBudget(b);
    }

    // The window is resized before loading so the first layout already uses the requested size.
    // The result is null if the host failed to load, so callers ASSERT on it.
    QQuickItem *open(QSize size = {1240, 820})
    {
        rig.resize(size);
        QQuickItem *host = rig.loadUrl(kHost);
        rig.settle(600);
        return host ? rig.find(QStringLiteral("budgetsSection")) : nullptr;
    }

    // Light and dark at the two widths the app is used at most.
    void shots(const QString &name)
    {
        // The loop ends at 800 wide, so the window is put back to 1240 × 820 before the test goes
        // on.
        for (const QSize size : {QSize(1240, 820), QSize(800, 820)}) {
            rig.resize(size);
            // Away from the buttons, so that no tooltip of the last click shows.
            QTest::mouseMove(&rig.window, QPoint(size.width() / 2, size.height() - 4));
            rig.settle(600);
            rig.shotThemes(QStringLiteral("budgets-%1-%2").arg(name).arg(size.width()));
        }
        rig.resize({1240, 820});
    }

    // This dereferences the section without checking it, so it must only be called after open has
    // succeeded.
    QObject *dialog() const { return rig.find(QStringLiteral("budgetsSection"))->property("dialog").value<QObject *>(); }

    // A layout that never settles shows as this warning, and as cards that jump.
    void TearDown() override { EXPECT_EQ(warnings.matching(QStringLiteral("loop")), QStringList()); }

    // Declared before rig, so it is constructed before the rig and destroyed after it.
    QmlWarnings warnings;
    UiRig rig;
    QString wallet;
};

// The page is walked through each budget state. Setting the total to 0 leads to the
// categories-only state, where the budgeted-so-far card appears.
TEST_F(BudgetsPageTest, EveryStateOfTheMonth)
{
    QQuickItem *page = open();
    ASSERT_TRUE(page);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Set a total monthly budget")));
    EXPECT_FALSE(rig.find(QStringLiteral("budgetedSoFarCard")));
    shots(QStringLiteral("empty"));

    budget("total", 3000000);
    rig.settle(700);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Total budget")));
    shots(QStringLiteral("total-only"));

    budget("total", 0);
    budget("food", 500000);
    budget("groceries", 800000, QStringLiteral("2025-03"));
    rig.settle(700);
    EXPECT_TRUE(rig.find(QStringLiteral("budgetedSoFarCard")));
    shots(QStringLiteral("categories-only"));

    // Over and near: shopping over, groceries at 90 %, food at 92 %, transport at 75 %, bills at 50 %.
    budget("total", 2400000);
    budget("shopping", 400000);
    budget("transport", 240000);
    budget("bills", 480000);
    rig.settle(700);
    // The status text comes from the model's card list, keyed by category, and is not read off the
    // screen.
    const QVariantList cards = page->property("model").value<QObject *>()->property("cards").toList();
    QHash<QString, QString> status;
    for (const QVariant &c : cards)
        status.insert(c.toMap().value(QStringLiteral("categoryId")).toString(), c.toMap().value(QStringLiteral("status")).toString());
    EXPECT_EQ(status.value(QStringLiteral("shopping")), QStringLiteral("Over budget"));
    EXPECT_EQ(status.value(QStringLiteral("groceries")), QStringLiteral("90% used"));
    EXPECT_EQ(status.value(QStringLiteral("transport")), QStringLiteral("75% used"));
    EXPECT_EQ(status.value(QStringLiteral("bills")), QStringLiteral("50% used"));
    EXPECT_TRUE(rig.showsText(QStringLiteral("Over budget")));
    shots(QStringLiteral("over-and-near"));

    // Past and future months through the navigator.
    rig.click(rig.find(QStringLiteral("previousMonth")));
    rig.settle(600);
    EXPECT_TRUE(rig.showsText(QStringLiteral("February 2025")));
    EXPECT_TRUE(rig.find(QStringLiteral("backToThisMonth")));
    shots(QStringLiteral("past-month"));
    rig.click(rig.find(QStringLiteral("backToThisMonth")));
    rig.click(rig.find(QStringLiteral("nextMonth")));
    rig.settle(600);
    EXPECT_TRUE(rig.showsText(QStringLiteral("April 2025")));
    shots(QStringLiteral("future-month"));
    rig.click(rig.find(QStringLiteral("backToThisMonth")));
    rig.settle(100);
    EXPECT_TRUE(rig.showsText(QStringLiteral("March 2025")));
    EXPECT_FALSE(rig.find(QStringLiteral("backToThisMonth")));
}

// A total of 10,000 with food at 7,000 leaves 3,000 for any other category. Transport's 4,000 goes
// past that.
TEST_F(BudgetsPageTest, DialogSavesRefusesAndClosesOnEscape)
{
    budget("total", 1000000);
    budget("food", 700000);
    QQuickItem *page = open();
    ASSERT_TRUE(page);

    // A category over what the total leaves: refused with the rule's words, the dialog stays.
    rig.click(rig.find(QStringLiteral("budgetCard_transport")));
    rig.settle(400);
    QObject *dlg = dialog();
    ASSERT_TRUE(dlg->property("visible").toBool());
    rig.type(rig.find(QStringLiteral("budgetAmount")), QStringLiteral("4000"));
    rig.click(rig.find(QStringLiteral("budgetSave")));
    rig.settle(300);
    EXPECT_TRUE(dlg->property("visible").toBool());
    EXPECT_TRUE(rig.showsText(QStringLiteral("That would take the category budgets past your total budget of ₹10,000.00. "
                                             "You can give this category up to ₹3,000.00.")));
    shots(QStringLiteral("dialog-refused"));

    // Escape closes it and nothing was saved.
    QTest::keyClick(&rig.window, Qt::Key_Escape);
    rig.settle(300);
    EXPECT_FALSE(dlg->property("visible").toBool());
    EXPECT_FALSE(rig.store->budgetForIn(QStringLiteral("transport"), QDate(2025, 3, 1)));

    // This month only, saved with Enter.
    rig.click(rig.find(QStringLiteral("budgetCard_transport")));
    rig.settle(400);
    // Switching the scope to month only changes the field label to name March.
    rig.click(rig.find(QStringLiteral("scopeMonthOnly")));
    rig.settle(100);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Limit for March")));
    shots(QStringLiteral("dialog-month-only"));
    rig.type(rig.find(QStringLiteral("budgetAmount")), QStringLiteral("2500"));
    // Return saves 2,500 as 250000 minor units, which is within the 3,000 left, so the dialog
    // closes.
    QTest::keyClick(&rig.window, Qt::Key_Return);
    rig.settle(400);
    EXPECT_FALSE(dlg->property("visible").toBool());
    const auto saved = rig.store->monthOnlyBudget(QStringLiteral("transport"), QDate(2025, 3, 1));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->monthlyLimitMinor, 250000);
    EXPECT_TRUE(rig.showsText(QStringLiteral("This month only")));

    // The total's dialog in every-month scope names what the categories already have.
    rig.click(rig.find(QStringLiteral("totalBudgetCard")));
    rig.settle(400);
    EXPECT_TRUE(rig.showsText(QStringLiteral("At least ₹9,500.00, which your category budgets already add up to. Leave "
                                             "empty to remove.")));
    shots(QStringLiteral("dialog-total"));
    rig.click(rig.find(QStringLiteral("budgetCancel")));
    rig.settle(300);
    EXPECT_FALSE(dlg->property("visible").toBool());
}

TEST_F(BudgetsPageTest, CardsTakeTheKeyboard)
{
    // reveal brings the card into view before it takes focus. Space on the focused card then opens
    // the dialog with that card's key.
    QQuickItem *page = open();
    ASSERT_TRUE(page);
    QQuickItem *food = rig.find(QStringLiteral("budgetCard_food"));
    ASSERT_TRUE(food);
    rig.reveal(food);
    food->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&rig.window, Qt::Key_Space);
    rig.settle(400);
    EXPECT_TRUE(dialog()->property("visible").toBool());
    EXPECT_EQ(dialog()->property("form").value<QObject *>()->property("key").toString(), QStringLiteral("food"));
}

TEST_F(BudgetsPageTest, GridAtOneTwoAndThreeColumns)
{
    budget("food", 500000);
    budget("groceries", 800000);
    budget("shopping", 400000);
    QQuickItem *page = open();
    ASSERT_TRUE(page);
    // These widths give the same one, two and three columns as the columnsFor thresholds of 900
    // and 1300.
    const std::pair<int, int> cases[] = {{800, 1}, {1100, 2}, {1500, 3}};
    for (const auto &[width, columns] : cases) {
        rig.resize({width, 900});
        rig.settle(600);
        EXPECT_EQ(page->property("columns").toInt(), columns) << width;
        rig.shotThemes(QStringLiteral("budgets-grid-%1-columns").arg(columns));
    }
}

// The dialog's save lands in the data folder that kovani-cli reads.
TEST(BudgetsOnDisk, ABudgetSetOnScreenIsListedByTheCli)
{
    // The budget is saved through the dialog form into a SQLite store in a temporary folder. The
    // finance store is released and the block ends before the CLI runs, so the CLI reads only what
    // reached the folder.
    QTemporaryDir folder;
    FixedClock clock(local(2025, 3, 15));
    {
        auto opened = SqlitePreferenceStore::open(folder.path());
        ASSERT_TRUE(opened.store) << opened.error.toStdString();
        auto store = FinanceStore::load(opened.store.get(), &clock);
        store->addWallet(QStringLiteral("INR"), QStringLiteral("Main"));
        BudgetDialogForm form;
        form.setStore(store.get());
        form.start(QStringLiteral("food"), QDate(2025, 3, 1));
        form.setAmountText(QStringLiteral("4500"));
        ASSERT_TRUE(form.save());
        store.reset();
    }
    QString outText, errText, inText;
    QTextStream out(&outText), err(&errText), in(&inText, QIODevice::ReadOnly);
    CliIo io{out, err, in};
    // The CLI runs with the same clock and folder. Exit code 0 is required, and stderr is printed
    // on failure.
    ASSERT_EQ(runCli({QStringLiteral("budget"), QStringLiteral("list"), QStringLiteral("--json")}, io, clock,
                     folder.path()),
              0)
        << errText.toStdString();
    // The stream is flushed so that outText holds the whole JSON before it is parsed.
    out.flush();
    const QJsonArray list = QJsonDocument::fromJson(outText.toUtf8()).array();
    ASSERT_EQ(list.size(), 1) << outText.toStdString();
    EXPECT_EQ(list[0].toObject().value(QStringLiteral("categoryId")).toString(), QStringLiteral("food"));
    // The 4500 typed into the form is stored as 450000 minor units.
    EXPECT_EQ(list[0].toObject().value(QStringLiteral("monthlyLimitMinor")).toInteger(), 450000);
}

} // namespace
