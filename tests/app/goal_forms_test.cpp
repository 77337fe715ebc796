// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/toast_center.h"
#include "features/goals/goal_form.h"
#include "features/goals/goal_money_form.h"
#include "features/goals/goals_model.h"
#include "ledger_fixtures.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Fixtures::local;

// Fixture sharing one ledger store between the new-goal form, the money sheet and the goals model,
// so a save through one form shows in the others and in direct store reads.
class GoalFormsTest : public ::testing::Test
{
protected:
    GoalFormsTest()
    {
        // The wallet is added before the forms get the store, so a new goal is tied to this wallet
        // and its currency appears in labels and amounts.
        wallet = ledger.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
        form.setStore(ledger.store.get());
        money.setStore(ledger.store.get());
        money.setToasts(&toasts);
        goals.setStore(ledger.store.get());
    }

    // Saves through the form rather than the store, so the form's parsing and trimming apply. Save
    // reports only success, so the id is found by the trimmed name: the first match wins, and an
    // empty id is returned when nothing matched.
    QString create(const QString &name, const QString &target, const QString &saved = {})
    {
        form.startNew();
        form.setName(name);
        form.setTargetText(target);
        form.setSavedText(saved);
        // A failed save is reported with the goal's name, and the lookup below then returns an
        // empty id.
        EXPECT_TRUE(form.save()) << name.toStdString();
        for (const Goal &g : ledger.store->goals()) {
            if (g.name == name.trimmed())
                return g.id;
        }
        return {};
    }

    Fixtures::Ledger ledger; // 15 March 2025
    QString wallet;
    ToastCenter toasts;
    GoalForm form;
    GoalMoneyForm money;
    GoalsModel goals;
};

TEST_F(GoalFormsTest, NewGoalChecksItsFieldsOnSave)
{
    struct Case
    {
        QString name;
        QString target;
        QString saved;
        const char *nameError;
        const char *targetError;
        const char *savedError;
    };
    // The first case makes all three fields wrong at once: a name of spaces counts as empty, "abc"
    // is no amount and -1 is negative. The second has a valid target and an empty saved amount, so
    // only the 61-character name is refused.
    const Case cases[] = {
        {QStringLiteral("   "), QStringLiteral("abc"), QStringLiteral("-1"), "Give the goal a name",
         "Enter the amount you need", "Enter a positive amount, or leave it empty"},
        {QString(61, u'x'), QStringLiteral("5000"), QString(), "Keep it under 60 characters", "", ""},
    };
    for (const Case &c : cases) {
        // startNew clears the errors left by the previous case, which the next check relies on.
        form.startNew();
        EXPECT_EQ(form.nameError(), QString()); // nothing red before a save is tried
        form.setName(c.name);
        form.setTargetText(c.target);
        form.setSavedText(c.saved);
        EXPECT_FALSE(form.save());
        EXPECT_EQ(form.nameError(), QString::fromUtf8(c.nameError));
        EXPECT_EQ(form.targetError(), QString::fromUtf8(c.targetError));
        EXPECT_EQ(form.savedError(), QString::fromUtf8(c.savedError));
    }
    EXPECT_TRUE(ledger.store->goals().isEmpty());

    // The form still holds the last case's target and empty saved amount, so only the name
    // changes; at exactly 60 characters it is accepted.
    form.setName(QString(60, u'x'));
    EXPECT_TRUE(form.save());
    EXPECT_EQ(ledger.store->goals().size(), 1);
}

TEST_F(GoalFormsTest, CreateAndEditKeepWhatTheyShould)
{
    form.startNew();
    EXPECT_EQ(form.title(), QStringLiteral("New savings goal"));
    EXPECT_EQ(form.targetLabel(), QStringLiteral("Amount needed (INR)"));
    EXPECT_EQ(form.dateButtonText(), QStringLiteral("Add a target date"));
    // The picker opens six months after the ledger's clock, while the latest pickable date is
    // fixed.
    EXPECT_EQ(form.pickerDate(), QDate(2025, 9, 15));
    EXPECT_EQ(form.maximumDate(), QDate(2075, 1, 1));
    form.setName(QStringLiteral("  Goa trip "));
    form.setIconIndex(1);
    // The target field takes arithmetic: "500 + 100" is read as 600, and with nothing saved and no
    // date the hint is the whole target.
    form.setTargetText(QStringLiteral("500 + 100"));
    EXPECT_EQ(form.hint(), QStringLiteral("₹600.00 to go"));
    form.setSavedText(QStringLiteral("300"));
    form.setDate(QDate(2025, 4, 10));
    // 600 target less 300 saved leaves 300; counting the current month and the target month gives
    // two months, so 150 a month.
    EXPECT_EQ(form.hint(), QStringLiteral("Save ₹150.00 a month to reach it by Apr 2025"));
    EXPECT_EQ(form.dateButtonText(), QStringLiteral("By Apr 10, 2025"));
    ASSERT_TRUE(form.save());
    const Goal made = ledger.store->goals().value(0);
    // The name is stored trimmed and amounts in minor units, so 600 becomes 60000.
    EXPECT_EQ(made.name, QStringLiteral("Goa trip"));
    EXPECT_EQ(made.walletId, wallet);
    EXPECT_EQ(made.targetMinor, 60000);
    EXPECT_EQ(made.savedMinor, 30000);
    EXPECT_EQ(made.icon, 1);
    EXPECT_EQ(made.targetDate, QDate(2025, 4, 10));

    form.startEdit(made.id);
    EXPECT_EQ(form.title(), QStringLiteral("Edit goal"));
    EXPECT_EQ(form.targetText(), QStringLiteral("600.00"));
    EXPECT_EQ(form.savedText(), QStringLiteral("300.00"));
    // Clearing the date and emptying the saved field store no date and zero saved; the save
    // updates the same goal instead of adding one.
    form.clearDate();
    form.setSavedText(QString());
    ASSERT_TRUE(form.save());
    const Goal edited = *ledger.store->goalById(made.id);
    EXPECT_FALSE(edited.targetDate.has_value());
    EXPECT_EQ(edited.savedMinor, 0);
    EXPECT_EQ(ledger.store->goals().size(), 1);
}

TEST_F(GoalFormsTest, MoneySheetAddsTakesOutAndRefusesMoreThanIsThere)
{
    const QString id = create(QStringLiteral("Laptop"), QStringLiteral("1000"), QStringLiteral("400"));
    // A true second argument opens the sheet for taking money out, where no suggestion chips are
    // offered.
    money.start(id, true);
    EXPECT_EQ(money.title(), QStringLiteral("Take money out"));
    EXPECT_EQ(money.line(), QStringLiteral("₹400.00 is in this goal."));
    EXPECT_TRUE(money.suggestions().isEmpty());
    // 400.01 is one minor unit over what is saved and is refused with the saved amount; text that
    // is no number gets the plain amount error; exactly 400 is allowed and leaves zero.
    money.setAmountText(QStringLiteral("400.01"));
    EXPECT_FALSE(money.submit());
    EXPECT_EQ(money.error(), QStringLiteral("Only ₹400.00 is in this goal"));
    money.setAmountText(QStringLiteral("x"));
    EXPECT_FALSE(money.submit());
    EXPECT_EQ(money.error(), QStringLiteral("Enter a positive amount"));
    money.setAmountText(QStringLiteral("400"));
    EXPECT_TRUE(money.submit());
    EXPECT_EQ(ledger.store->goalById(id)->savedMinor, 0);

    // Adding to the target says so once.
    QSignalSpy toast(&toasts, &ToastCenter::toastRequested);
    // The spy starts after the take-out, so only toasts from adding are counted; false opens the
    // sheet for adding.
    money.start(id, false);
    EXPECT_EQ(money.title(), QStringLiteral("Add to \"Laptop\""));
    EXPECT_EQ(money.line(), QStringLiteral("₹1,000.00 to go. This only tracks the goal; it does not add a transaction."));
    money.setAmountText(QStringLiteral("999.99"));
    // 999.99 leaves the goal one minor unit short, so no toast; the next 5 takes it past the
    // target and raises exactly one, whose first argument is the message.
    EXPECT_TRUE(money.submit());
    EXPECT_EQ(toast.count(), 0);
    money.start(id, false);
    money.setAmountText(QStringLiteral("5"));
    EXPECT_TRUE(money.submit());
    ASSERT_EQ(toast.count(), 1);
    EXPECT_EQ(toast.at(0).at(0).toString(), QStringLiteral("You reached \"Laptop\"!"));
}

TEST_F(GoalFormsTest, SuggestionsOfferTheMonthAndTheRest)
{
    form.startNew();
    form.setName(QStringLiteral("Bike"));
    form.setTargetText(QStringLiteral("900"));
    form.setDate(QDate(2025, 5, 1)); // three months counting this one
    ASSERT_TRUE(form.save());
    money.start(ledger.store->goals().value(0).id, false);
    // 900 over three months gives the first chip 300, whose text is the bare number put into the
    // field; the second chip offers the whole remainder.
    const QVariantList chips = money.suggestions();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("This month's ₹300.00"));
    EXPECT_EQ(chips[0].toMap().value(QStringLiteral("text")).toString(), QStringLiteral("300.00"));
    EXPECT_EQ(chips[1].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("All that's left (₹900.00)"));
}

TEST_F(GoalFormsTest, RowsAndTotalsFollowTheGoals)
{
    create(QStringLiteral("Reached"), QStringLiteral("1000"), QStringLiteral("1000"));
    create(QStringLiteral("Empty"), QStringLiteral("1000"));
    create(QStringLiteral("Half"), QStringLiteral("2000"), QStringLiteral("1000"));
    create(QStringLiteral("Third"), QStringLiteral("3000"), QStringLiteral("1000"));
    // Saved totals 1000 + 0 + 1000 + 1000 = 3000 against targets 1000 + 1000 + 2000 + 3000 = 7000;
    // one of the four goals is counted as more.
    EXPECT_EQ(goals.count(), 4);
    EXPECT_EQ(goals.moreCount(), 1);
    EXPECT_EQ(goals.totalLine(), QStringLiteral("₹3,000.00 of ₹7,000.00"));
    const QVariantMap last = goals.rows().last().toMap(); // reached goals come last
    EXPECT_EQ(last.value(QStringLiteral("name")).toString(), QStringLiteral("Reached"));
    EXPECT_EQ(last.value(QStringLiteral("percent")).toString(), QStringLiteral("100%"));
    EXPECT_TRUE(last.value(QStringLiteral("canTakeOut")).toBool());
    EXPECT_EQ(last.value(QStringLiteral("status")).toString(), QStringLiteral("Reached. Well done!"));
    for (const QVariant &row : goals.rows()) {
        const QVariantMap r = row.toMap();
        if (r.value(QStringLiteral("name")) == QStringLiteral("Third")) {
            // 1000 of 3000 is shown as a whole percent, 33%.
            EXPECT_EQ(r.value(QStringLiteral("percent")).toString(), QStringLiteral("33%"));
        }
        if (r.value(QStringLiteral("name")) == QStringLiteral("Empty")) {
            EXPECT_FALSE(r.value(QStringLiteral("canTakeOut")).toBool());
        }
    }
}

} // namespace
