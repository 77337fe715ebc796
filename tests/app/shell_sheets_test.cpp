// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's ways into the ledger sheets: the add menu's choices, Home's quick actions, a row
// and the period chip of Activity, the wallet switcher and bank messages shared by link.
#include "analytics/period_selection.h"
#include "shell_screen.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The helpers reach the sheet objects through properties of the "ledgerSheets" item instead of
// searching the visual tree.
class ShellSheets : public ShellScreen
{
protected:
    // Returns null when "ledgerSheets" is not found or when the named property holds no object.
    QObject *sheet(const char *name) const
    {
        QQuickItem *sheets = rig.find(u"ledgerSheets"_qs);
        return sheets ? sheets->property(name).value<QObject *>() : nullptr;
    }

    // Goes one level deeper, to the transaction sheet's "form", and gives null if either object is
    // missing.
    QObject *form() const
    {
        QObject *s = sheet("transactionSheet");
        return s ? s->property("form").value<QObject *>() : nullptr;
    }

    // Escape goes to the window, and the 300 ms settle lets the sheet finish closing before the
    // next check.
    void closeSheet()
    {
        QTest::keyClick(&rig.window, Qt::Key_Escape);
        rig.settle(300);
    }
};

} // namespace

TEST_F(ShellSheets, EveryAddChoiceOpensItsSheet)
{
    open();
    // Each case holds the add choice, a text seen only on the sheet it opens, the form's expected
    // type as an int and its preset category. Investment opens an ordinary expense form (type 0)
    // with the "investments" category, so only its explanatory line tells it apart from Expense.
    struct Case
    {
        ShellController::AddChoice choice;
        QString shows;
        int type;
        QString category;
    };
    const Case cases[] = {
        {ShellController::Expense, u"Merchant or payee"_qs, 0, u"food"_qs},
        {ShellController::Income, u"Payer or source"_qs, 1, u"salary"_qs},
        {ShellController::Refund, u"Merchant or payee"_qs, 2, u"food"_qs},
        {ShellController::Investment,
         u"Counted as invested, not spent: it stays out of your spending and budgets, and adds to your Investments total."_qs,
         0, u"investments"_qs},
    };
    // Each case opens a sheet and closes it again, so every choice starts with no sheet open; the
    // last check in the loop confirms the close.
    for (const Case &c : cases) {
        controller()->openAddChoice(c.choice);
        rig.settle(300);
        EXPECT_TRUE(rig.showsText(u"New transaction"_qs)) << int(c.choice);
        EXPECT_TRUE(rig.showsText(c.shows)) << c.shows.toStdString();
        ASSERT_TRUE(form());
        EXPECT_EQ(form()->property("type").toInt(), c.type);
        EXPECT_EQ(form()->property("categoryId").toString(), c.category);
        if (c.choice == ShellController::Investment)
            rig.shotThemes(u"shell-add-investment"_qs);
        closeSheet();
        EXPECT_FALSE(rig.showsText(u"New transaction"_qs));
    }

    // The Message choice opens the separate message-import sheet instead of the transaction form.
    controller()->openAddChoice(ShellController::Message);
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(u"Add from a message"_qs));
    closeSheet();
    EXPECT_FALSE(rig.showsText(u"Add from a message"_qs));
    // After every sheet was opened and escaped, the store is still empty, which shows that
    // dismissing a sheet saves nothing.
    EXPECT_EQ(rig.store->allTransactions().size(), 0);
}

TEST_F(ShellSheets, ImportingAStatementAsksForAFileThroughNav)
{
    open();
    rig.click(rig.find(u"addButton"_qs));
    rig.settle(300);
    // The add menu is opened through its button and the statement row is clicked, rather than
    // calling the controller directly.
    rig.click(rig.find(u"addStatementRow"_qs));
    rig.settle(300);
    QObject *statement = sheet("statementSheet");
    ASSERT_TRUE(statement);
    // The Nav singleton's "statementImport" must be the very same object as the shell's statement
    // sheet, and that sheet must already be waiting for a file.
    EXPECT_EQ(rig.singleton(u"Nav"_qs)->property("statementImport").value<QObject *>(), statement);
    EXPECT_TRUE(statement->property("askingForFile").toBool());
}

TEST_F(ShellSheets, HomeQuickActionsAddThroughTheSameSheets)
{
    // At 800 px the window is narrow, and Home's quick actions appear only once the wallet has
    // transactions.
    open({800, 820});
    seedTransactions(); // an empty wallet shows the start card instead
    rig.settle(300);
    for (const QString &text : {u"Expense"_qs, u"Income"_qs, u"Refund"_qs, u"Message"_qs})
        EXPECT_TRUE(rig.showsText(text)) << text.toStdString();
    rig.shotThemes(u"shell-home-quick-actions-narrow"_qs);

    // The message sheet is closed again before Income is tried, so each action is checked on its
    // own.
    rig.click(rig.find(u"quickActionMessage"_qs));
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(u"Add from a message"_qs));
    rig.shotThemes(u"shell-import-narrow"_qs);
    closeSheet();

    rig.click(rig.find(u"quickActionIncome"_qs)); // "Income" also labels the hero's figure
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(u"Payer or source"_qs));
    rig.shotThemes(u"shell-add-income-narrow"_qs);
}

TEST_F(ShellSheets, ActivityRowOpensTheFormAndThePeriodChipThePeriodSheet)
{
    open();
    seedTransactions();
    rig.clickText(u"Activity"_qs);
    rig.settle(200);

    // Blue Tokai is one of the seeded merchants, so clicking its text opens an existing row in
    // edit mode, which offers Add again and Delete.
    rig.clickText(u"Blue Tokai"_qs);
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(u"Edit transaction"_qs));
    EXPECT_TRUE(rig.showsText(u"Add again"_qs));
    EXPECT_TRUE(rig.showsText(u"Delete transaction"_qs));
    EXPECT_EQ(form()->property("merchant").toString(), u"Blue Tokai");
    rig.shotThemes(u"shell-edit-transaction"_qs);
    closeSheet();

    // The period chip opens a sheet listing the preset periods and a custom date range.
    rig.click(rig.find(u"periodChip"_qs));
    rig.settle(300);
    for (const QString &text : {u"Time period"_qs, u"All time"_qs, u"Everything recorded"_qs, u"This month"_qs,
                                u"Pick dates"_qs, u"Choose a start and end date"_qs})
        EXPECT_TRUE(rig.showsText(text)) << text.toStdString();
    rig.shotThemes(u"shell-activity-period-sheet"_qs);

    // Picking a preset closes the sheet and sets the Activity model's period to the previous
    // month.
    rig.clickText(u"Last month"_qs);
    rig.settle(300);
    EXPECT_FALSE(rig.showsText(u"Time period"_qs));
    // The model is read through the Activity section's "model" property to confirm the choice
    // reached it.
    QObject *model = rig.find(u"activitySection"_qs)->property("model").value<QObject *>();
    EXPECT_EQ(model->property("period").value<PeriodSelection>(), PeriodSelection(ReportPeriod::previousMonth));
}

TEST_F(ShellSheets, WalletSwitcherOpensThePickerAndSwitchesTheShell)
{
    open();
    rig.store->addWallet(u"USD"_qs, u"Travel"_qs);
    // The first wallet, Personal, is made active so that choosing Travel is a real switch.
    rig.store->setActiveWallet(rig.store->wallets().first().id);
    rig.settle(100);
    rig.click(rig.find(u"walletSwitcherButton"_qs));
    rig.settle(300);
    for (const QString &text : {u"Wallets"_qs, u"Add wallet"_qs, u"Travel"_qs})
        EXPECT_TRUE(rig.showsText(text)) << text.toStdString();
    rig.shotThemes(u"shell-wallet-picker"_qs);

    // Picking a wallet closes the picker; the store and the controller must then both name Travel.
    rig.clickText(u"Travel"_qs);
    rig.settle(300);
    EXPECT_FALSE(rig.showsText(u"Add wallet"_qs));
    EXPECT_EQ(rig.store->activeWallet()->name, u"Travel");
    EXPECT_EQ(controller()->walletName(), u"Travel");
}

TEST_F(ShellSheets, ASharedMessageLinkOpensTheImportSheetWithItsRow)
{
    open();
    // The link carries a URL-encoded bank message. Its parsed account ending 1234 is shown, and
    // because it yields a single row the button reads "Add transaction".
    rig.context->receiveLink(u"kovani://add?text=Rs%20250.00%20debited%20from%20A%2Fc%20XX1234%20to%20Cafe%20Coffee%20Day"_qs);
    rig.settle(300);
    EXPECT_TRUE(rig.showsText(u"Add from a message"_qs));
    EXPECT_TRUE(rig.showsText(u"From your account or card ending 1234"_qs));
    EXPECT_TRUE(rig.showsText(u"Add transaction"_qs));
    rig.shotThemes(u"shell-shared-message"_qs);

    // The same share reported twice by the platform opens nothing new; a link without a
    // message is ignored.
    closeSheet();
    rig.context->receiveLink(u"kovani://add?text=Rs%20250.00%20debited%20from%20A%2Fc%20XX1234%20to%20Cafe%20Coffee%20Day"_qs);
    // "%20%20" decodes to two spaces, a message with no text in it.
    rig.context->receiveLink(u"kovani://add?text=%20%20"_qs);
    rig.settle(300);
    // After the repeat and the blank link, no import sheet is open.
    EXPECT_FALSE(rig.showsText(u"Add from a message"_qs));
}
