// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/transaction_form/amount_calculator.h"
#include "features/transaction_form/split_bill_model.h"

#include <gtest/gtest.h>

TEST(AmountCalculator, OperatorReplacesTheSelectionOrIsAppended)
{
    struct Case
    {
        const char *text;
        int start;
        int end;
        const char *op;
        const char *result;
        int cursor;
    };
    // A start of -1 means no selection, so the operator goes at the end. A backward selection is
    // treated as running from 1 to 3, positions past the end are clamped to it, and the cursor
    // lands just after the operator. For example, "1234" with a selection from 1 to 3 and ÷
    // replaces "23" to give "1÷4", with the cursor at 2.
    const Case cases[] = {
        {"250", -1, -1, "+", "250+", 4},    // no selection: appended
        {"250", 3, 3, "−", "250-", 4},      // the minus key types a hyphen-minus
        {"250", 1, 1, "×", "2×50", 2},      // at the cursor
        {"1234", 1, 3, "÷", "1÷4", 2},      // over the selection
        {"1234", 3, 1, "+", "1+4", 2},      // a selection made backwards
        {"12", 5, 9, "+", "12+", 3},        // positions past a shortened text
        {"", 0, 0, "+", "+", 1},
    };
    for (const Case &c : cases) {
        const AmountCalculator::Edit edit = AmountCalculator::insertOperator(
            QString::fromUtf8(c.text), c.start, c.end, QString::fromUtf8(c.op));
        EXPECT_EQ(edit.text, QString::fromUtf8(c.result)) << c.text << " " << c.op;
        EXPECT_EQ(edit.cursor, c.cursor) << c.text << " " << c.op;
    }
}

TEST(AmountCalculator, TotalOnlyForAnExpressionThatWorksOut)
{
    // A total comes back only for an expression that has an operator and can be computed. 100÷3
    // gives 33.333…, shown with the two decimals of INR as 33.33. A bare number, a division by
    // zero and a negative result all give nullopt.
    EXPECT_EQ(AmountCalculator::total(QStringLiteral("250+120"), "INR"), QStringLiteral("370.00"));
    EXPECT_EQ(AmountCalculator::total(QStringLiteral("100÷3"), "INR"), QStringLiteral("33.33"));
    EXPECT_EQ(AmountCalculator::total(QStringLiteral("250"), "INR"), std::nullopt);
    EXPECT_EQ(AmountCalculator::total(QStringLiteral("100/0"), "INR"), std::nullopt);
    EXPECT_EQ(AmountCalculator::total(QStringLiteral("5-9"), "INR"), std::nullopt);
}

TEST(SplitBillModel, ShareIsRoundedUpAndNeedsABill)
{
    SplitBillModel split;
    // A bill that is not a number leaves the split empty and not prefilled, so there is no share
    // and nothing to use. With two people the split cannot go any fewer.
    split.start(QStringLiteral("INR"), QStringLiteral("abc"));
    EXPECT_FALSE(split.prefilled());
    EXPECT_EQ(split.bill(), QString());
    EXPECT_FALSE(split.canUse());
    EXPECT_EQ(split.shareText(), QStringLiteral("Enter the whole bill"));
    EXPECT_FALSE(split.canFewer());
    // 10001 minor units shared by two is 5000.5, which is rounded up to 5001 and shown as ₹50.01.
    split.setBill(QStringLiteral("100.01"));
    EXPECT_EQ(split.shareText(), QStringLiteral("Your share: ₹50.01"));
    // more() stops at 50 people, so sixty presses leave 50. The share is then 10001 / 50 = 200.02,
    // rounded up to 201.
    for (int i = 0; i < 60; ++i)
        split.more();
    EXPECT_EQ(split.people(), 50);
    EXPECT_FALSE(split.canMore());
    EXPECT_EQ(split.shareMinor(), 201);

    // Starting again resets the split to two people and prefills it from a numeric bill. Yen has
    // no minor units, so 1000 split three ways is 333.33, rounded up to ¥334.
    split.start(QStringLiteral("JPY"), QStringLiteral("1000"));
    EXPECT_TRUE(split.prefilled());
    EXPECT_EQ(split.people(), 2) << "each split starts with two people";
    split.more();
    EXPECT_EQ(split.shareText(), QStringLiteral("Your share: ¥334"));
}

TEST(SplitBillModel, NoteKeepsOneSplitLineAboveWhatWasThere)
{
    struct Case
    {
        const char *before;
        const char *after;
    };
    // 100000 minor units of INR is ₹1,000.00. The new split line always goes first. An old split
    // line is replaced only when it is the first line; one further down is kept as ordinary text.
    const Case cases[] = {
        {"", "Split 3 ways · bill ₹1,000.00"},
        {"Dinner", "Split 3 ways · bill ₹1,000.00\nDinner"},
        {"Split 2 ways · bill ₹90.00\nDinner\nwith Ana", "Split 3 ways · bill ₹1,000.00\nDinner\nwith Ana"},
        {"Split 2 ways · bill ₹90.00", "Split 3 ways · bill ₹1,000.00"},
        {"Dinner\nSplit 2 ways · bill ₹90.00", "Split 3 ways · bill ₹1,000.00\nDinner\nSplit 2 ways · bill ₹90.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitBillModel::noteAfterSplit(3, 100000, QStringLiteral("INR"), QString::fromUtf8(c.before)),
                  QString::fromUtf8(c.after))
            << c.before;
}
