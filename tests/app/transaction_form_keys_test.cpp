// SPDX-License-Identifier: GPL-3.0-or-later
// The transaction sheet with the keyboard alone, and its main action at the smallest window.
#include "startup/window_setup.h"
#include "keyboard_walk.h"
#include "transaction_sheet_bench.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace KeyboardWalk;

namespace {

bool inWindow(const UiRig &rig, QQuickItem *item)
{
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(QPointF(0, 0), QSizeF(rig.window.size())).contains(box);
}

} // namespace

TEST(TransactionSheetKeys, TabVisitsEveryControlInReadingOrderAndShiftTabGoesBack)
{
    SheetBench bench;
    ASSERT_TRUE(bench.open());
    activate(bench.rig);
    bench.rig.type(bench.rig.find(QStringLiteral("amountField")), QStringLiteral("250"));
    ASSERT_EQ(focused(bench.rig), QStringLiteral("amountField"));

    // From the amount: its operator keys and the split, the payee, the category, the date and its
    // quick days, the receipt, the note, the main action, then the type segments above the amount.
    expectReadingOrder(bench.rig, {"+", "−", "×", "÷", "Split bill", "merchantField", "categoryDropDown", "dateButton",
                                   "Today", "Yesterday", "Attach receipt", "noteField", "saveButton", "Expense",
                                   "Income", "Refund"});
}

TEST(TransactionSheetKeys, FocusFromTheKeyboardShowsARing)
{
    SheetBench bench(WindowSetup::kMinimumSize);
    ASSERT_TRUE(bench.open());
    activate(bench.rig);
    bench.rig.find(QStringLiteral("merchantField"))->forceActiveFocus();
    press(bench.rig, Qt::Key_Tab);
    ASSERT_EQ(focused(bench.rig), QStringLiteral("categoryDropDown"));
    EXPECT_TRUE(bench.rig.window.activeFocusItem()->property("visualFocus").toBool());
    bench.rig.shotThemes(QStringLiteral("transaction-form-focus-ring"));
    // A click gives focus without the ring.
    bench.rig.click(bench.rig.findText(QStringLiteral("Today")));
    EXPECT_FALSE(bench.rig.findText(QStringLiteral("Today"))->property("visualFocus").toBool());
}

TEST(TransactionSheetKeys, EnterAndSpaceActAndTheNoteKeepsTabForMovingOn)
{
    SheetBench bench;
    ASSERT_TRUE(bench.open());
    activate(bench.rig);
    QSignalSpy finished(bench.sheet, SIGNAL(finished(bool)));

    // Enter or Space on a focused button presses it.
    bench.rig.findText(QStringLiteral("Yesterday"))->forceActiveFocus(Qt::TabFocusReason);
    press(bench.rig, Qt::Key_Return);
    EXPECT_TRUE(bench.form()->onYesterday());
    bench.rig.findText(QStringLiteral("Today"))->forceActiveFocus(Qt::TabFocusReason);
    press(bench.rig, Qt::Key_Space);
    EXPECT_TRUE(bench.form()->onToday());
    EXPECT_TRUE(finished.isEmpty());

    // In the note Enter starts a line and Tab moves on; Ctrl+Enter saves.
    bench.rig.type(bench.rig.find(QStringLiteral("amountField")), QStringLiteral("120"));
    bench.rig.type(bench.rig.find(QStringLiteral("merchantField")), QStringLiteral("Cafe"));
    bench.rig.type(bench.rig.find(QStringLiteral("noteField")), QStringLiteral("one"));
    press(bench.rig, Qt::Key_Return);
    bench.rig.type(bench.rig.find(QStringLiteral("noteField")), QStringLiteral("two"));
    press(bench.rig, Qt::Key_Tab);
    EXPECT_EQ(focused(bench.rig), QStringLiteral("saveButton"));
    EXPECT_EQ(bench.form()->note(), QStringLiteral("one\ntwo"));
    EXPECT_TRUE(finished.isEmpty());
    bench.rig.find(QStringLiteral("noteField"))->forceActiveFocus();
    press(bench.rig, Qt::Key_Return, Qt::ControlModifier);
    bench.rig.settle(100);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished.first().first().toBool());
    ASSERT_EQ(bench.rig.store->transactions().size(), 1);
    EXPECT_EQ(bench.rig.store->transactions().begin()->note, QStringLiteral("one\ntwo"));
}

TEST(TransactionSheetKeys, EnterInAOneLineFieldSaves)
{
    SheetBench bench;
    ASSERT_TRUE(bench.open());
    activate(bench.rig);
    QSignalSpy finished(bench.sheet, SIGNAL(finished(bool)));
    bench.rig.type(bench.rig.find(QStringLiteral("amountField")), QStringLiteral("99"));
    press(bench.rig, Qt::Key_Return);
    // Not yet whole: the payee is missing, so it says so and stays open.
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(bench.rig.showsText(QStringLiteral("Enter a name for this transaction")));
    bench.rig.type(bench.rig.find(QStringLiteral("merchantField")), QStringLiteral("Kiosk"));
    press(bench.rig, Qt::Key_Enter, Qt::KeypadModifier);
    bench.rig.settle(100);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(bench.rig.store->transactions().size(), 1);
}

// Escape closes the innermost popup only: the drop-down goes, the sheet and its typed amount stay.
TEST(TransactionSheetKeys, EscapeInTheCategoryDropDownClosesOnlyTheDropDown)
{
    SheetBench bench;
    ASSERT_TRUE(bench.open());
    activate(bench.rig);
    QSignalSpy finished(bench.sheet, SIGNAL(finished(bool)));
    bench.rig.type(bench.rig.find(QStringLiteral("amountField")), QStringLiteral("420"));
    bench.rig.click(bench.rig.find(QStringLiteral("categoryDropDown")));
    bench.rig.settle(100);
    ASSERT_TRUE(bench.rig.find(QStringLiteral("categoryList"))) << "the drop-down did not open";

    press(bench.rig, Qt::Key_Escape);
    bench.rig.settle(100);
    EXPECT_FALSE(bench.rig.find(QStringLiteral("categoryList")));
    EXPECT_TRUE(bench.sheet->property("opened").toBool());
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(bench.form()->amount(), QStringLiteral("420"));

    press(bench.rig, Qt::Key_Escape);
    bench.rig.settle(100);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(bench.rig.find(QStringLiteral("categoryList")));
}

// The category list with the keyboard: it opens on the chosen category, the arrows, Home and End
// move through it, Enter picks and closes it.
TEST(TransactionSheetKeys, ArrowKeysMoveThroughTheCategoryListAndEnterPicks)
{
    SheetBench bench;
    ASSERT_TRUE(bench.open());
    activate(bench.rig);
    bench.rig.find(QStringLiteral("categoryDropDown"))->forceActiveFocus(Qt::TabFocusReason);
    press(bench.rig, Qt::Key_Return);
    QQuickItem *list = bench.rig.find(QStringLiteral("categoryList"));
    ASSERT_TRUE(list) << "Enter did not open the list";
    EXPECT_TRUE(list->hasActiveFocus());
    const QVariantList options = bench.form()->categoryOptions();
    const auto indexOf = [&](const QString &id) {
        for (int i = 0; i < options.size(); ++i) {
            if (options[i].toMap().value(QStringLiteral("id")).toString() == id)
                return i;
        }
        return -1;
    };
    const int chosen = indexOf(bench.form()->categoryId());
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(list->property("currentIndex").toInt(), chosen);

    const struct
    {
        Qt::Key key;
        int index;
    } steps[] = {
        {Qt::Key_Down, chosen + 1}, {Qt::Key_Up, chosen}, {Qt::Key_End, int(options.size()) - 1},
        {Qt::Key_Down, int(options.size()) - 1}, {Qt::Key_Home, 0}, {Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2},
    };
    for (const auto &step : steps) {
        press(bench.rig, step.key);
        EXPECT_EQ(list->property("currentIndex").toInt(), step.index) << step.key;
    }
    bench.rig.shot(QStringLiteral("transaction-form-category-keys"));
    press(bench.rig, Qt::Key_Return);
    bench.rig.settle(100);
    EXPECT_EQ(bench.form()->categoryId(), options[2].toMap().value(QStringLiteral("id")).toString());
    EXPECT_FALSE(bench.rig.find(QStringLiteral("categoryList")));
    EXPECT_TRUE(bench.sheet->property("opened").toBool());
}

// The sheet closing with its drop-down open (a save, a click outside) takes the drop-down along.
TEST(TransactionSheetKeys, ClosingTheSheetClosesItsDropDown)
{
    SheetBench bench;
    ASSERT_TRUE(bench.open());
    bench.rig.click(bench.rig.find(QStringLiteral("categoryDropDown")));
    ASSERT_TRUE(bench.rig.find(QStringLiteral("categoryList")));
    QMetaObject::invokeMethod(bench.sheet, "close");
    bench.rig.settle(400);
    EXPECT_FALSE(bench.rig.find(QStringLiteral("categoryList")));
}

// At the smallest window the app allows, with every extra row showing (frequent payees, the
// investment hint, a validation message), and when editing, the main action is in sight and
// the category list stays inside the window.
TEST(TransactionSheetKeys, MainActionStaysInSightAtTheSmallestWindow)
{
    SheetBench bench(WindowSetup::kMinimumSize);
    bench.seedPayees();
    ASSERT_TRUE(bench.open({{QStringLiteral("initialCategoryId"), QStringLiteral("investments")}}));
    bench.rig.clickText(QStringLiteral("Add transaction"));
    ASSERT_TRUE(bench.rig.showsText(QStringLiteral("Enter a name for this transaction")));
    QQuickItem *save = bench.rig.find(QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    EXPECT_TRUE(inWindow(bench.rig, save));
    bench.rig.shotThemes(QStringLiteral("transaction-form-smallest"));

    bench.rig.click(bench.rig.find(QStringLiteral("categoryDropDown")));
    bench.rig.settle(100);
    QQuickItem *list = bench.rig.find(QStringLiteral("categoryList"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(inWindow(bench.rig, list));
    bench.rig.shot(QStringLiteral("transaction-form-smallest-categories"));
    press(bench.rig, Qt::Key_Escape);

    const QString id = bench.add(QStringLiteral("Rent"), 1500000, Fixtures::local(2025, 3, 1), TransactionType::expense,
                                 QStringLiteral("housing"));
    bench.reopen({{QStringLiteral("existingId"), id}});
    EXPECT_TRUE(inWindow(bench.rig, bench.rig.find(QStringLiteral("saveButton"))));
    EXPECT_TRUE(inWindow(bench.rig, bench.rig.findText(QStringLiteral("Delete transaction"))));
    bench.rig.shot(QStringLiteral("transaction-form-smallest-edit"));
}
