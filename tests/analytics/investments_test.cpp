// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/investment_summary.h"

#include "ledger_fixtures.h"
#include "periods_test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

// Prints name, amount and count, so mismatched places read clearly in failure messages.
void PrintTo(const InvestmentPlace &p, std::ostream *os)
{
    *os << '{' << p.name.toStdString() << ", " << p.amount << ", " << p.count << '}';
}

namespace {

using Fixtures::local;
constexpr auto expense = TransactionType::expense;
constexpr auto income = TransactionType::income;
constexpr auto refund = TransactionType::refund;

using PeriodsTest::at;

class InvestmentsTest : public ::testing::Test
{
protected:
    // Adds one INR transaction in the investments category unless told otherwise; every call names
    // a merchant.
    void add(qint64 amount, Instant when, TransactionType type, const QString &merchant,
        const QString &category = QStringLiteral("investments"), const QString &currency = QStringLiteral("INR"))
    {
        Transaction t = Fixtures::transaction(QStringLiteral("w"), amount, when, type, category, currency);
        t.merchant = merchant;
        list.append(t);
    }
    [[nodiscard]] InvestmentSummary build(const QDateTime &now) const
    {
        return InvestmentSummary::build(QStringLiteral("INR"), now, TransactionView::of(list));
    }
    // Finds the monthly entry starting on the 1st of month m; if none exists it records a
    // non-fatal failure and returns 0, so the test goes on.
    [[nodiscard]] qint64 monthAmount(const InvestmentSummary &s, int y, int m) const
    {
        for (const InvestmentMonth &month : s.monthly()) {
            if (month.month.date() == QDate(y, m, 1))
                return month.amount;
        }
        ADD_FAILURE() << "no entry for " << y << "-" << m;
        return 0;
    }

    QList<Transaction> list;
};

TEST_F(InvestmentsTest, SumsWhatWasPutInAndTakenOut)
{
    add(10000, local(2025, 6, 5), expense, QStringLiteral("Zerodha"));
    add(5000, local(2025, 3, 3), expense, QStringLiteral("  zerodha "));
    add(2000, local(2025, 6, 10), refund, QStringLiteral("ZERODHA"));
    add(8000, local(2025, 1, 20), expense, QStringLiteral("  "));
    add(2000, local(2025, 2, 15), expense, QStringLiteral("PPF"));
    add(3000, local(2024, 5, 15), expense, QStringLiteral("PPF")); // 13 months back
    add(7000, local(2025, 6, 1), income, QStringLiteral("FD"));
    add(1000, local(2025, 4, 1, 0), expense, QStringLiteral("Bad fund"));
    add(6000, local(2025, 4, 2), refund, QStringLiteral("Bad fund"));
    add(4000, local(2025, 6, 6), expense, QStringLiteral("Gold"), QStringLiteral("investments"), QStringLiteral("USD"));
    add(9999, local(2025, 6, 6), expense, QStringLiteral("Cafe"), QStringLiteral("food"));

    // Worked for 15 June 2025: June is 10000 − 2000 = 8000; the year adds January 8000, February
    // 2000, March 5000 and April 1000 − 6000 = −5000; May 2024 adds 3000 to the net only. The FD
    // income, the USD entry and the food entry add to no invested total, the income counting only
    // as withdrawn.
    const InvestmentSummary s = build(at(2025, 6, 15));
    EXPECT_EQ(s.thisMonth(), 8000);
    EXPECT_EQ(s.thisYear(), 8000 + 5000 + 8000 + 2000 - 5000);
    EXPECT_EQ(s.netInvested(), 18000 + 3000);
    EXPECT_EQ(s.withdrawn(), 7000);
    EXPECT_FALSE(s.isEmpty());

    // Twelve months ending with the current one, July 2024 to June 2025, so May 2024 has no entry.
    ASSERT_EQ(s.monthly().size(), 12);
    EXPECT_EQ(s.monthly().first().month, QDateTime(QDate(2024, 7, 1), QTime(0, 0)));
    EXPECT_EQ(s.monthly().last().month, QDateTime(QDate(2025, 6, 1), QTime(0, 0)));
    EXPECT_EQ(monthAmount(s, 2025, 1), 8000);
    EXPECT_EQ(monthAmount(s, 2025, 2), 2000);
    EXPECT_EQ(monthAmount(s, 2025, 3), 5000);
    EXPECT_EQ(monthAmount(s, 2025, 4), -5000);
    EXPECT_EQ(monthAmount(s, 2025, 5), 0);
    EXPECT_EQ(monthAmount(s, 2025, 6), 8000);
    // (8000 + 2000 + 5000 + 8000) / 4; April's negative month and the empty May do not pull the
    // average down.
    EXPECT_EQ(s.monthlyAverage(), 5750); // the four months above zero

    // Refunds lower their destination; one that gave back more than it took is left out.
    EXPECT_EQ(s.places(),
        (QList<InvestmentPlace>{{QStringLiteral("Zerodha"), 13000, 3}, {QStringLiteral("Unnamed"), 8000, 1},
            {QStringLiteral("PPF"), 5000, 2}}));

    // Nine moves (the withdrawal among them), the oldest one dropped.
    QStringList recent;
    // Places, checked above: Zerodha is 10000 + 5000 − 2000 = 13000 over three entries under its
    // first spelling, and PPF 2000 + 3000 includes the older entry. Recent moves come newest
    // first, refunds and the withdrawal included; the merchant is trimmed only here, so the blank
    // one prints as a lone space.
    for (const Transaction &t : s.recent())
        recent.append(t.merchant.trimmed() + u' ' + QString::number(t.amountMinor));
    EXPECT_EQ(recent,
        (QStringList{QStringLiteral("ZERODHA 2000"), QStringLiteral("Zerodha 10000"), QStringLiteral("FD 7000"),
            QStringLiteral("Bad fund 6000"), QStringLiteral("Bad fund 1000"), QStringLiteral("zerodha 5000"),
            QStringLiteral("PPF 2000"), QStringLiteral(" 8000")}));
}

TEST_F(InvestmentsTest, MonthsAndYearRollBackOverNewYear)
{
    // 23:00 on 31 December belongs to December 2024 and midnight on 1 January to January, so the
    // year total holds only the 2000.
    add(1000, local(2024, 12, 31, 23), expense, QStringLiteral("SIP"));
    add(2000, local(2025, 1, 1, 0), expense, QStringLiteral("SIP"));
    add(4000, local(2024, 2, 1, 0), expense, QStringLiteral("SIP"));
    // Just before February 2024, so outside the twelve-month window, yet part of the net 1000 +
    // 2000 + 4000 + 8000 = 15000.
    add(8000, local(2024, 1, 31, 23), expense, QStringLiteral("SIP"));

    const InvestmentSummary s = build(at(2025, 1, 20));
    EXPECT_EQ(s.thisMonth(), 2000);
    EXPECT_EQ(s.thisYear(), 2000);
    EXPECT_EQ(s.monthly().first().month.date(), QDate(2024, 2, 1));
    EXPECT_EQ(monthAmount(s, 2024, 2), 4000);
    EXPECT_EQ(monthAmount(s, 2024, 12), 1000);
    EXPECT_EQ(monthAmount(s, 2025, 1), 2000);
    EXPECT_EQ(s.netInvested(), 15000);
}

TEST_F(InvestmentsTest, WithdrawalAloneIsNotEmptyButCountsNowhereElse)
{
    // Income in the investments category is a withdrawal: it makes the summary non-empty and
    // appears among recent moves, but adds to no invested total, place or average.
    add(7000, local(2025, 6, 1), income, QStringLiteral("FD"));
    const InvestmentSummary s = build(at(2025, 6, 15));
    EXPECT_FALSE(s.isEmpty());
    EXPECT_EQ(s.withdrawn(), 7000);
    EXPECT_EQ(s.netInvested(), 0);
    EXPECT_EQ(s.thisMonth(), 0);
    EXPECT_TRUE(s.places().isEmpty());
    EXPECT_EQ(s.monthlyAverage(), 0);
    ASSERT_EQ(s.recent().size(), 1);
    EXPECT_EQ(s.recent().first().merchant, QStringLiteral("FD"));
}

TEST_F(InvestmentsTest, NothingInvestedIsEmpty)
{
    // Another category, another currency, an unknown category id and a deleted entry: none of them
    // is counted.
    add(500, local(2025, 6, 1), expense, QStringLiteral("Cafe"), QStringLiteral("food"));
    add(500, local(2025, 6, 1), expense, QStringLiteral("Gold"), QStringLiteral("investments"), QStringLiteral("USD"));
    add(500, local(2025, 6, 1), expense, QStringLiteral("Odd"), QStringLiteral("no_such_category"));
    add(500, local(2025, 6, 2), expense, QStringLiteral("SIP"));
    list.last().deleted = true;
    const InvestmentSummary s = build(at(2025, 6, 15));
    EXPECT_TRUE(s.isEmpty());
    // The twelve monthly entries are present even when every one is zero.
    EXPECT_EQ(s.monthly().size(), 12);
    EXPECT_TRUE(s.recent().isEmpty());

    // An invalid now gives an empty summary.
    EXPECT_TRUE(InvestmentSummary::build(QStringLiteral("INR"), QDateTime(), TransactionView::of(list)).isEmpty());
}

TEST_F(InvestmentsTest, HugeAmountsSaturateInsteadOfWrapping)
{
    // Two maximum amounts would overflow a plain sum; each total stops at the maximum instead.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    add(kMax, local(2025, 6, 1), expense, QStringLiteral("SIP"));
    add(kMax, local(2025, 6, 2), expense, QStringLiteral("SIP"));
    const InvestmentSummary s = build(at(2025, 6, 15));
    EXPECT_EQ(s.netInvested(), kMax);
    EXPECT_EQ(s.thisMonth(), kMax);
    EXPECT_EQ(s.places().first().amount, kMax);
}

} // namespace
