// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/finance_store.h"
#include "persistence/memory_preference_store.h"
#include "shell/shell_controller.h"
#include "time/clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// The table order is the rail order. icon and selectedIcon are expected to hold the same glyph
// name.
TEST(ShellController, SectionsInRailOrderWithTheirIcons)
{
    // Label, then the glyph drawn outlined (not selected) and filled (selected).
    const std::array<std::pair<QString, QString>, 4> expected{{{u"Home"_qs, u"space_dashboard"_qs},
                                                               {u"Activity"_qs, u"receipt_long"_qs},
                                                               {u"Budgets"_qs, u"pie_chart"_qs},
                                                               {u"Reports"_qs, u"bar_chart"_qs}}};
    const auto &table = ShellController::sectionTable();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table[i].label, expected[i].first);
        EXPECT_EQ(table[i].icon, expected[i].second);
        EXPECT_EQ(table[i].selectedIcon, expected[i].second);
    }
    // sections() gives each row as a map. Index 2 is Budgets, as in the table.
    EXPECT_EQ(ShellController().sections().value(2).toMap().value(u"label"_qs).toString(), u"Budgets");
}

TEST(ShellController, StartsOnHomeAndIgnoresUnknownSections)
{
    ShellController shell;
    QSignalSpy changed(&shell, &ShellController::indexChanged);
    EXPECT_EQ(shell.index(), 0);
    // goTo(2) changes the index. The repeated 2 does not emit again, and 4 and −1 lie outside 0–3
    // and are ignored, so only one indexChanged arrives.
    shell.goTo(2);
    EXPECT_EQ(shell.index(), 2);
    shell.goTo(2);
    shell.goTo(4);
    shell.goTo(-1);
    EXPECT_EQ(shell.index(), 2);
    EXPECT_EQ(changed.count(), 1);
}

TEST(ShellController, RailFromExactly840Wide)
{
    struct Case
    {
        qreal width;
        bool wide;
    };
    // Wide starts at 840 inclusive. 839.5 is still narrow, so the width is not rounded up.
    for (const Case c : {Case{0, false}, Case{839, false}, Case{839.5, false}, Case{840, true}, Case{1600, true}}) {
        ShellController shell;
        shell.setWidth(c.width);
        EXPECT_EQ(shell.wide(), c.wide) << c.width;
    }
    ShellController shell;
    QSignalSpy wideChanged(&shell, &ShellController::wideChanged);
    shell.setWidth(900);
    shell.setWidth(1000);
    shell.setWidth(700);
    // 900 makes it wide and 700 makes it narrow again. 1000 keeps it wide, so there are two
    // signals, not three.
    EXPECT_EQ(wideChanged.count(), 2);
}

TEST(ShellController, SectionsBesideHomeLeaveRoomForTheAddButtonOnlyInTheRailLayout)
{
    ShellController shell;
    shell.setWidth(1240);
    // Home never has the gap. Section 1 gets 80 at 1240 wide and 0 at 800 wide, and the index
    // survives the resize.
    EXPECT_EQ(shell.contentRightGap(), 0);
    shell.goTo(1);
    EXPECT_EQ(shell.contentRightGap(), 80);
    shell.setWidth(800);
    EXPECT_EQ(shell.contentRightGap(), 0);
    EXPECT_EQ(shell.index(), 1);
}

TEST(ShellController, AddChoicesInMenuOrderAndWhatEachOpens)
{
    using Target = ShellController::AddTarget;
    struct Case
    {
        ShellController::AddChoice choice;
        QString label;
        QString icon;
        Target target;
    };
    // Each target reads as importMessage, initialType, initialCategoryId and importStatement.
    // Investment, for example, is an expense with the category id investments.
    const Case cases[] = {
        {ShellController::Expense, u"Expense"_qs, u"remove"_qs, {false, TransactionType::expense, {}}},
        {ShellController::Income, u"Income"_qs, u"add"_qs, {false, TransactionType::income, {}}},
        {ShellController::Refund, u"Refund"_qs, u"undo"_qs, {false, TransactionType::refund, {}}},
        {ShellController::Investment, u"Investment"_qs, u"savings"_qs,
         {false, TransactionType::expense, u"investments"_qs}},
        {ShellController::Message, u"From a bank message"_qs, u"sms"_qs, {true, TransactionType::expense, {}}},
        {ShellController::Statement, u"Import a statement"_qs, u"upload_file"_qs,
         {false, TransactionType::expense, {}, true}},
    };
    // Asserts the sizes first, so indexing cases by the options' position stays in bounds.
    ASSERT_EQ(std::size(cases), ShellController::addOptions().size());
    const auto &options = ShellController::addOptions();
    for (size_t i = 0; i < options.size(); ++i) {
        EXPECT_EQ(options[i].choice, cases[i].choice);
        EXPECT_EQ(options[i].label, cases[i].label);
        EXPECT_EQ(options[i].icon, cases[i].icon);
        // A Target has no printer for gtest, so it is compared with == and failures show the
        // index.
        EXPECT_TRUE(ShellController::targetFor(cases[i].choice) == cases[i].target) << i;
    }
    EXPECT_EQ(options[3].color, u"#059669");
    EXPECT_EQ(options[4].detail, u"Paste the SMS; Kovani fills in the rest");

    ShellController shell;
    // Only the first four choices are tiles. Message and Statement are offered through their own
    // accessors.
    const QVariantList tiles = shell.tileChoices();
    ASSERT_EQ(tiles.size(), 4);
    EXPECT_EQ(tiles[3].toMap().value(u"label"_qs).toString(), u"Investment");
    EXPECT_EQ(shell.messageChoice().value(u"choice"_qs).toInt(), ShellController::Message);
    EXPECT_EQ(shell.statementChoice().value(u"choice"_qs).toInt(), ShellController::Statement);
}

TEST(ShellController, EveryChoiceGoesThroughTheOneDispatchPoint)
{
    ShellController shell;
    QSignalSpy requested(&shell, &ShellController::addChoiceRequested);
    shell.openAddChoice(ShellController::Investment);
    shell.openAddChoice(ShellController::Message);
    // 7 is not a choice and emits nothing.
    shell.openAddChoice(7);
    ASSERT_EQ(requested.count(), 2);
    // The signal argument is the enum, read back with value<AddChoice>.
    EXPECT_EQ(requested[0][0].value<ShellController::AddChoice>(), ShellController::Investment);
    EXPECT_EQ(requested[1][0].value<ShellController::AddChoice>(), ShellController::Message);
}

TEST(ShellController, AddTargetsReadAsQmlSeesThem)
{
    ShellController shell;
    const QVariantMap investment = shell.addTarget(ShellController::Investment);
    EXPECT_FALSE(investment.value(u"importMessage"_qs).toBool());
    EXPECT_EQ(investment.value(u"initialType"_qs).toInt(), int(TransactionType::expense));
    EXPECT_EQ(investment.value(u"initialCategoryId"_qs).toString(), u"investments");
    EXPECT_EQ(shell.addTarget(ShellController::Income).value(u"initialType"_qs).toInt(), int(TransactionType::income));
    EXPECT_EQ(shell.addTarget(ShellController::Refund).value(u"initialCategoryId"_qs).toString(), QString());
    EXPECT_TRUE(shell.addTarget(ShellController::Message).value(u"importMessage"_qs).toBool());
    EXPECT_TRUE(shell.addTarget(ShellController::Statement).value(u"importStatement"_qs).toBool());
    EXPECT_FALSE(shell.addTarget(ShellController::Message).value(u"importStatement"_qs).toBool());
}

TEST(ShellController, OpeningReportsKeepsTheRequestAndSelectsReports)
{
    ShellController shell;
    QSignalSpy request(&shell, &ShellController::reportsRequestChanged);
    const QVariantMap wanted{{u"section"_qs, u"calendar"_qs}, {u"period"_qs, u"lastMonth"_qs}};
    // Switches to kReports and keeps the map for the reports page to read.
    shell.openReports(wanted);
    EXPECT_EQ(shell.index(), ShellController::kReports);
    EXPECT_EQ(shell.reportsRequest().toMap(), wanted);
    // The same request again is handed on again: the page may have moved away from it.
    shell.openReports(wanted);
    EXPECT_EQ(request.count(), 2);
}

TEST(ShellController, WalletNameFollowsTheActiveWallet)
{
    // A fixed clock, so the store works at one set instant.
    FixedClock clock(Instant::parse(u"2026-12-15T09:00:00Z").value());
    MemoryPreferenceStore prefs;
    auto store = FinanceStore::load(&prefs, &clock);
    ShellController shell;
    shell.attach(store.get());
    // With no wallet yet the name is empty.
    EXPECT_EQ(shell.walletName(), QString());
    QSignalSpy changed(&shell, &ShellController::walletChanged);
    const Wallet personal = store->addWallet(u"INR"_qs, u"Personal"_qs);
    const Wallet travel = store->addWallet(u"USD"_qs, u"Travel"_qs);
    store->setActiveWallet(travel.id);
    EXPECT_EQ(shell.walletName(), u"Travel");
    store->setActiveWallet(personal.id);
    EXPECT_EQ(shell.walletName(), u"Personal");
    // Checked with GE rather than EQ, so the exact number of walletChanged emissions is left open.
    EXPECT_GE(changed.count(), 3);
}
