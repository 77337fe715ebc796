// SPDX-License-Identifier: GPL-3.0-or-later
// The window with the keyboard alone: Tab through the shell, and the shortcuts of the main actions.
#include "features/transaction_form/transaction_form_model.h"
#include "shell_screen.h"

#include <QTest>

namespace {

class ShellKeys : public ShellScreen
{
protected:
    // Key events go to the focused item of the active window, so SetUp waits until the window is
    // active.
    void SetUp() override
    {
        open();
        rig.window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&rig.window, key, modifiers);
        rig.settle(100);
    }

    // Uses the object name, or the text property when there is none, so rail buttons read as their
    // labels, such as "Home".
    QString focused() const
    {
        QQuickItem *item = rig.window.activeFocusItem();
        if (!item)
            return {};
        return item->objectName().isEmpty() ? item->property("text").toString() : item->objectName();
    }

    // Whether the item draws the shared focus ring now (visualFocus alone is not drawn).
    static bool showsRing(const QQuickItem *item)
    {
        for (QQuickItem *child : item->childItems())
            if ((QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("FocusRing"))
                 && child->isVisible())
                || showsRing(child))
                return true;
        return false;
    }

    // Reads the sheet from the ledgerSheets item, or gives null when that item is missing.
    QObject *transactionSheet() const
    {
        QQuickItem *sheets = rig.find(QStringLiteral("ledgerSheets"));
        return sheets ? sheets->property("transactionSheet").value<QObject *>() : nullptr;
    }
};

} // namespace

TEST_F(ShellKeys, TabGoesThroughTheRailThenTheTopBarAndAddButtonThenTheSection)
{
    QStringList stops;
    // Nine Tab presses: five rail stops, then the top bar and the add button. Each stop must have
    // visual focus and a visible ring.
    for (int i = 0; i < 9; ++i) {
        press(Qt::Key_Tab);
        stops << focused();
        EXPECT_TRUE(rig.window.activeFocusItem() && rig.window.activeFocusItem()->property("visualFocus").toBool())
            << qPrintable(stops.last()) << " has no keyboard focus";
        EXPECT_TRUE(rig.window.activeFocusItem() && showsRing(rig.window.activeFocusItem()))
            << qPrintable(stops.last()) << " shows no focus ring";
        if (i == 1)
            rig.shotThemes(QStringLiteral("shell-focus-ring"));
    }
    // The rail, including Settings, comes first and in this order.
    const QStringList rail = {"Home", "Activity", "Budgets", "Reports", "Settings"};
    EXPECT_EQ(stops.mid(0, 5), rail);
    // Then the top bar (account, wallet, sync) and the add button beside it, before the section.
    const qsizetype add = stops.indexOf(QStringLiteral("addButton"));
    EXPECT_GT(add, 5) << qPrintable(stops.join(u", "));
    EXPECT_TRUE(stops.contains(QStringLiteral("walletSwitcherButton"))) << qPrintable(stops.join(u", "));
    EXPECT_LT(stops.indexOf(QStringLiteral("walletSwitcherButton")), add);

    // Shift+Tab walks back; Enter on a focused rail button chooses its section.
    for (int i = 0; i < 9 && focused() != QStringLiteral("Reports"); ++i)
        press(Qt::Key_Tab, Qt::ShiftModifier);
    // Asserted because Return below must press the Reports button and no other.
    ASSERT_EQ(focused(), QStringLiteral("Reports"));
    press(Qt::Key_Return);
    // Reports is section 3, as in the rail table.
    EXPECT_EQ(controller()->index(), 3);
}

TEST_F(ShellKeys, ShortcutsOpenTheFormsSearchAndTheSections)
{
    struct Case
    {
        const char *keys;
        int section;
    };
    // Ctrl+1 to Ctrl+4 select sections 0 to 3. They are tried out of order so each key is checked
    // on its own, and Ctrl+1 last leaves Home selected.
    for (const Case &c : {Case{"Ctrl+2", 1}, Case{"Ctrl+4", 3}, Case{"Ctrl+3", 2}, Case{"Ctrl+1", 0}}) {
        QTest::keySequence(&rig.window, QKeySequence(QString::fromLatin1(c.keys)));
        rig.settle(100);
        EXPECT_EQ(controller()->index(), c.section) << c.keys;
    }

    QObject *sheet = transactionSheet();
    ASSERT_TRUE(sheet);
    for (const auto &[keys, type] : {std::pair{"Ctrl+N", 0}, std::pair{"Ctrl+I", 1}}) {
        QTest::keySequence(&rig.window, QKeySequence(QString::fromLatin1(keys)));
        rig.settle(400);
        EXPECT_TRUE(sheet->property("opened").toBool()) << keys;
        EXPECT_EQ(sheet->property("form").value<TransactionFormModel *>()->type(), type) << keys;
        // While the sheet is up, the window's shortcuts wait.
        QTest::keySequence(&rig.window, QKeySequence(QStringLiteral("Ctrl+4")));
        rig.settle(100);
        // The index stays at 0, where Ctrl+1 left it, while the sheet is open.
        EXPECT_EQ(controller()->index(), 0);
        press(Qt::Key_Escape);
        rig.settle(400);
        EXPECT_FALSE(sheet->property("visible").toBool()) << keys;
    }

    QTest::keySequence(&rig.window, QKeySequence(QStringLiteral("Ctrl+F")));
    rig.settle(200);
    // Ctrl+F switches to section 1 and gives the search field active focus.
    EXPECT_EQ(controller()->index(), 1);
    QQuickItem *search = rig.find(QStringLiteral("searchField"));
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->hasActiveFocus());
}
