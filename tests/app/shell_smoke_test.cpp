// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger_fixtures.h"
#include "shell/shell_controller.h"
#include "shell/window_controls.h"
#include "shell_screen.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST_F(ShellScreen, WideWindowHasTheRailTopBarAndAddButton)
{
    // The default 1240 px window is wide, so the rail, the maker mark and the wallet switcher
    // show. The empty wallet also shows the start card.
    open();
    for (const QString &text : {u"Home"_qs, u"Activity"_qs, u"Budgets"_qs, u"Reports"_qs, u"Settings"_qs,
                                u"A PRODUCT OF"_qs, u"Personal"_qs, u"Synced"_qs, u"AR"_qs,
                                u"EXPENSE & BUDGET TRACKER"_qs, u"Start with your first transaction"_qs})
        EXPECT_TRUE(rig.showsText(text)) << text.toStdString();
    EXPECT_TRUE(rig.find(u"makerMark"_qs));
    EXPECT_TRUE(rig.find(u"walletSwitcherSlot"_qs));

    // Floating over the content's top right corner.
    QQuickItem *add = rig.find(u"addButton"_qs);
    ASSERT_TRUE(add);
    // The add button's top-right corner, in scene coordinates, must sit 24 px in from the window's
    // right edge (1216 at 1240 px) and at y = 54.
    const QPointF corner = add->mapToScene(QPointF(add->width(), 0));
    EXPECT_EQ(corner.x(), rig.window.width() - 24);
    EXPECT_EQ(corner.y(), 48 + 6);
    rig.shotThemes(u"shell-wide"_qs);
}

TEST_F(ShellScreen, NarrowWindowHasTheBottomBar)
{
    // At 800 px the rail's Settings entry and the maker text are gone, while the four sections and
    // the sync badge stay.
    open({800, 820});
    EXPECT_FALSE(rig.showsText(u"Settings"_qs));
    EXPECT_FALSE(rig.showsText(u"A PRODUCT OF"_qs));
    for (const QString &text : {u"Home"_qs, u"Activity"_qs, u"Budgets"_qs, u"Reports"_qs, u"Synced"_qs})
        EXPECT_TRUE(rig.showsText(text)) << text.toStdString();
    // The add button sits between Activity and Budgets.
    const qreal activity = rig.findText(u"Activity"_qs)->mapToScene(QPointF()).x();
    // The left edges are compared in scene coordinates, so the order holds whatever parent each
    // item has.
    const qreal budgets = rig.findText(u"Budgets"_qs)->mapToScene(QPointF()).x();
    const qreal add = rig.find(u"addButton"_qs)->mapToScene(QPointF()).x();
    EXPECT_LT(activity, add);
    EXPECT_LT(add, budgets);
    rig.shotThemes(u"shell-narrow"_qs);
}

TEST_F(ShellScreen, ResizingAcross840KeepsTheSectionAndItsPage)
{
    // Activity is section index 1. Once it is shown, the Home section is no longer found.
    open();
    rig.clickText(u"Activity"_qs);
    ASSERT_EQ(controller()->index(), 1);
    QQuickItem *page = rig.find(u"activitySection"_qs);
    ASSERT_TRUE(page);
    EXPECT_FALSE(rig.find(u"homeSection"_qs));
    // Room for the add button beside every section but Home.
    EXPECT_EQ(page->mapToScene(QPointF(page->width(), 0)).x(), rig.window.width() - 80);

    // Crossing to 800 px turns the layout narrow but keeps the same section index and the very
    // same page object, which now reaches the window's right edge.
    rig.resize({800, 820});
    EXPECT_FALSE(controller()->wide());
    EXPECT_EQ(controller()->index(), 1);
    EXPECT_EQ(rig.find(u"activitySection"_qs), page);
    EXPECT_EQ(page->mapToScene(QPointF(page->width(), 0)).x(), rig.window.width());

    // A width of exactly 840 already counts as wide.
    rig.resize({840, 820});
    EXPECT_TRUE(controller()->wide());
    EXPECT_EQ(rig.find(u"activitySection"_qs), page);

    // Past 1600 px the content stops growing and stays centred beside the rail.
    rig.resize({2000, 820});
    // With a 2000 px window and a 104 px rail, the margin is (2000 − 104 − 1600) / 2 = 148, so the
    // page starts at x = 252 and is 1600 − 80 = 1520 px wide.
    const qreal margin = (2000 - 104 - 1600) / 2.0;
    EXPECT_EQ(page->mapToScene(QPointF(0, 0)).x(), 104 + margin);
    EXPECT_EQ(page->width(), 1600 - 80);
}

TEST_F(ShellScreen, AddMenuOffersEveryChoiceAndHandsTheChosenOneToTheShell)
{
    open();
    // The spy counts addChoiceRequested emissions, so the test sees exactly what the menu hands to
    // the shell.
    QSignalSpy requested(controller(), &ShellController::addChoiceRequested);
    rig.click(rig.find(u"addButton"_qs));
    // The pointer is moved off the add button after opening the menu and before the shot is taken.
    QTest::mouseMove(&rig.window, QPoint(1100, 300));
    rig.settle(300);
    for (const QString &text : {u"Add"_qs, u"From a bank message"_qs, u"Paste the SMS; Kovani fills in the rest"_qs,
                                u"Import a statement"_qs, u"Expense"_qs, u"Income"_qs, u"Refund"_qs, u"Investment"_qs})
        EXPECT_TRUE(rig.showsText(text)) << text.toStdString();
    rig.shotThemes(u"shell-add-menu"_qs);

    rig.clickText(u"Investment"_qs);
    rig.settle(300);
    EXPECT_FALSE(rig.showsText(u"From a bank message"_qs));
    ASSERT_EQ(requested.count(), 1);
    // The first emission's only argument must be the Investment choice.
    EXPECT_EQ(requested[0][0].value<ShellController::AddChoice>(), ShellController::Investment);

    // Dismissing the sheet chooses nothing.
    rig.click(rig.find(u"addButton"_qs));
    // The menu is reopened and then dismissed with Escape; the emission count must stay at one.
    rig.settle(300);
    QTest::keyClick(&rig.window, Qt::Key_Escape);
    rig.settle(300);
    EXPECT_FALSE(rig.showsText(u"From a bank message"_qs));
    EXPECT_EQ(requested.count(), 1);
}

TEST_F(ShellScreen, TitleBarRestoresAfterMaximiseAndDoubleClickTogglesIt)
{
    open();
    QQuickItem *titleBar = rig.find(u"titleBar"_qs);
    ASSERT_TRUE(titleBar);
    // The title bar exposes its WindowControls through a property, and the middle button's label
    // follows that object's maximised state.
    auto *controls = titleBar->property("controls").value<WindowControls *>();
    ASSERT_TRUE(controls);
    QQuickItem *middle = rig.find(u"maximiseButton"_qs);
    EXPECT_EQ(middle->property("label").toString(), u"Maximise");

    rig.click(middle);
    rig.settle(100);
    EXPECT_TRUE(controls->maximised());
    EXPECT_EQ(middle->property("label").toString(), u"Restore");
    // The pointer is parked over the close button, 20 px into it, for the screenshot.
    QTest::mouseMove(&rig.window, rig.find(u"closeButton"_qs)->mapToScene(QPointF(20, 20)).toPoint());
    rig.shotThemes(u"titlebar-maximised"_qs);

    QQuickItem *title = rig.find(u"titleDragArea"_qs);
    // A double click inside the title's drag area, at (400, 24), toggles maximise off again and
    // renames the button back.
    QTest::mouseDClick(&rig.window, Qt::LeftButton, Qt::NoModifier, title->mapToScene(QPointF(400, 24)).toPoint());
    rig.settle(100);
    EXPECT_FALSE(controls->maximised());
    EXPECT_EQ(middle->property("label").toString(), u"Maximise");
}

// The Activity section is the transactions page, alive beside the other sections.
TEST_F(ShellScreen, ActivityListsTheWalletsTransactions)
{
    // The wallet is seeded before Activity is shown. The list is then checked wide and again after
    // narrowing to 800 px.
    open();
    seedTransactions();
    rig.clickText(u"Activity"_qs);
    rig.settle(200);
    EXPECT_TRUE(rig.showsText(u"Transactions"_qs));
    EXPECT_TRUE(rig.showsText(u"Blue Tokai"_qs));
    EXPECT_TRUE(rig.showsText(u"Shown here"_qs));
    rig.shotThemes(u"shell-activity-wide"_qs);
    rig.resize({800, 820});
    rig.settle(200);
    EXPECT_TRUE(rig.showsText(u"Swiggy"_qs));
    rig.shotThemes(u"shell-activity-narrow"_qs);
}

// The shell opens on Home and builds another section the first time it is shown, already laid
// out at the size it is shown at: a grid built and shown in one turn must not keep the columns
// of its first, empty layout.
TEST_F(ShellScreen, SectionsAreBuiltWhenFirstShownAndLaidOutAtTheirSize)
{
    open();
    seedTransactions();
    rig.settle(200);
    // Before any section other than Home is visited, none of these three exists.
    for (const QString &name : {u"activitySection"_qs, u"budgetsSection"_qs, u"reportsSection"_qs})
        EXPECT_FALSE(rig.find(name)) << name.toStdString() << " built before it was shown";

    rig.clickText(u"Budgets"_qs);
    rig.settle(300);
    QQuickItem *section = rig.find(u"budgetsSection"_qs);
    ASSERT_TRUE(section);
    QQuickItem *grid = rig.find(u"budgetGrid"_qs);
    ASSERT_TRUE(grid);
    // At 1240 px the budget grid must lay out at least two columns, not the single column an empty
    // first layout would give.
    const int columns = grid->property("columns").toInt();
    ASSERT_GE(columns, 2) << "at 1,240 px";
    QList<qreal> widths;
    // Only visible cards with a positive width count, which skips hidden or not-yet-sized children
    // of the grid.
    for (QQuickItem *card : grid->childItems()) {
        if (card->isVisible() && card->width() > 0)
            widths << card->width();
    }
    ASSERT_GE(widths.size(), columns);
    // Each card should take an equal share of the width left after the gaps. For example, a 1000
    // px grid with 3 columns and 16 px spacing gives (1000 − 32) / 3 ≈ 322.7 px per card, checked
    // to within 1 px.
    const qreal expected = (grid->width() - (columns - 1) * grid->property("columnSpacing").toReal()) / columns;
    for (const qreal w : widths)
        EXPECT_NEAR(w, expected, 1.0);

    // Kept from then on.
    rig.clickText(u"Home"_qs);
    // Going to Home and back must find the same section object, not a rebuilt one.
    rig.settle(200);
    rig.clickText(u"Budgets"_qs);
    rig.settle(200);
    EXPECT_EQ(rig.find(u"budgetsSection"_qs), section);
}
