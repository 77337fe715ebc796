// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger_fixtures.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace Fixtures;

namespace {

// Each test starts from an empty ledger with no wallets.
class FinanceStoreOps : public ::testing::Test
{
protected:
    Ledger l;
    FinanceStore &s = *l.store;
};

TEST_F(FinanceStoreOps, BulkAddGivesOneStampAndOneCommit)
{
    const Wallet w = s.addWallet(QStringLiteral("INR"), QStringLiteral("A"));
    const int before = l.prefs.commitCount();
    s.addTransactions({transaction(w.id, 1, local(2025, 3, 1)), transaction(w.id, 2, local(2025, 3, 2)),
                       transaction(w.id, 3, local(2025, 3, 3))});
    // Three records are added but only one commit is made, and all three share one updatedAt
    // stamp.
    EXPECT_EQ(l.prefs.commitCount(), before + 1);
    const auto &stored = s.storedTransactions();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].updatedAt, stored[2].updatedAt);
    EXPECT_EQ(stored[1].updatedAt, stored[2].updatedAt);
}

TEST_F(FinanceStoreOps, DeleteAndRestoreBringBackTheValuesAtDeletion)
{
    const Wallet w = s.addWallet(QStringLiteral("INR"), QStringLiteral("A"));
    Transaction t = transaction(w.id, 100, local(2025, 3, 1));
    s.addTransaction(t);
    s.updateTransaction(t.copyWith(Instant(), {.amountMinor = 250, .note = QStringLiteral("edited")}));
    s.deleteTransaction(t.id);
    EXPECT_TRUE(s.transactions().isEmpty());

    Transaction stale = t; // what an undo button may still hold
    s.restoreTransaction(stale);
    ASSERT_EQ(s.transactions().size(), 1);
    // Restoring takes the values stored at deletion (250 and "edited"), not the 100 still held in
    // `stale`. createdAt is kept.
    EXPECT_EQ(s.transactions().first().amountMinor, 250);
    EXPECT_EQ(s.transactions().first().note, QStringLiteral("edited"));
    EXPECT_EQ(s.transactions().first().createdAt, t.createdAt);
}

// None of these calls names a stored record, so none commits. The currency change also reports
// false.
TEST_F(FinanceStoreOps, UnknownIdsChangeNothing)
{
    s.addWallet(QStringLiteral("INR"), QStringLiteral("A"));
    const int before = l.prefs.commitCount();
    const Transaction ghost = transaction(QStringLiteral("w"), 1, local(2025, 3, 1));
    s.updateTransaction(ghost);
    s.deleteTransaction(ghost.id);
    s.restoreTransaction(ghost);
    s.updateWallet(QStringLiteral("nope"), 3, QStringLiteral("X"));
    s.addToGoal(QStringLiteral("nope"), 100);
    s.deleteGoal(QStringLiteral("nope"));
    EXPECT_FALSE(s.changeWalletCurrency(QStringLiteral("nope"), QStringLiteral("USD"), 1.0));
    EXPECT_EQ(l.prefs.commitCount(), before);
}

TEST_F(FinanceStoreOps, NewWalletsGetColourAndSortOrderAndBecomeActive)
{
    const Wallet a = s.addWallet(QStringLiteral("INR"), QStringLiteral("A"));
    const Wallet b = s.addWallet(QStringLiteral("USD"), QStringLiteral("B"), 6);
    const Wallet c = s.addWallet(QStringLiteral("EUR"), QStringLiteral("C"));
    // Without an explicit colour the wallet's colour equals its position (0 and 2), and sort
    // orders count up 0, 1, 2 whether or not a colour is given.
    EXPECT_EQ(std::tuple(a.color, a.sortOrder), std::tuple(0, 0));
    EXPECT_EQ(std::tuple(b.color, b.sortOrder), std::tuple(6, 1));
    EXPECT_EQ(std::tuple(c.color, c.sortOrder), std::tuple(2, 2));
    // The newest wallet becomes active, and the base currency follows it (EUR).
    EXPECT_EQ(s.activeWalletId(), c.id);
    EXPECT_EQ(s.baseCurrency(), QStringLiteral("EUR"));

    s.updateWallet(a.id, 5, QStringLiteral("  Renamed  "));
    const Wallet renamed = s.wallets().first();
    // The new name is trimmed and the colour changes, but the currency stays as it was.
    EXPECT_EQ(renamed.name, QStringLiteral("Renamed"));
    EXPECT_EQ(renamed.color, 5);
    EXPECT_EQ(renamed.currency, QStringLiteral("INR"));
}

// `amount` is in minor units of `from`, and `converted` is the expected result in minor units of
// `to`.
struct ConversionCase
{
    const char *from;
    const char *to;
    double rate;
    qint64 amount;
    qint64 converted;
};

class WalletConversion : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(WalletConversion, ConvertsEveryRecordOfTheWallet)
{
    const ConversionCase c = GetParam();
    Ledger l;
    FinanceStore &s = *l.store;
    const QString from = QString::fromLatin1(c.from);
    const QString to = QString::fromLatin1(c.to);
    const Wallet w = s.addWallet(from, QStringLiteral("A"));
    const Wallet other = s.addWallet(from, QStringLiteral("B"));
    const Transaction live = transaction(w.id, c.amount, local(2025, 3, 1), TransactionType::expense,
                                         QStringLiteral("food"), from);
    const Transaction gone = transaction(w.id, c.amount, local(2025, 3, 2), TransactionType::expense,
                                         QStringLiteral("food"), from);
    const Transaction untouched = transaction(other.id, c.amount, local(2025, 3, 2), TransactionType::expense,
                                              QStringLiteral("food"), from);
    s.addTransactions({live, gone, untouched});
    s.deleteTransaction(gone.id);
    s.setActiveWallet(w.id);
    s.setBudget({.walletId = w.id, .categoryId = QStringLiteral("food"), .monthlyLimitMinor = c.amount, .currency = from});
    Goal empty{.id = QStringLiteral("g0"), .walletId = w.id, .name = QStringLiteral("Zero"), .targetMinor = c.amount,
               .savedMinor = 0, .currency = from};
    Goal tiny = empty;
    tiny.id = QStringLiteral("g1");
    tiny.savedMinor = 1;
    s.saveGoal(empty);
    s.saveGoal(tiny);

    // All records of `w` are converted, tombstones included; `other` keeps its amounts. Every
    // converted transaction gets the wallet's new updatedAt stamp.
    ASSERT_TRUE(s.changeWalletCurrency(w.id, to, c.rate));
    const Instant stamp = *s.wallets().first().updatedAt;
    for (const Transaction &t : s.storedTransactions()) {
        if (t.walletId != w.id) {
            EXPECT_EQ(t.amountMinor, c.amount);
            continue;
        }
        EXPECT_EQ(t.amountMinor, c.converted);
        EXPECT_EQ(t.currency, to);
        EXPECT_EQ(t.updatedAt, stamp);
        EXPECT_EQ(t.deleted, t.id == gone.id);
    }
    EXPECT_EQ(s.budgets().first().monthlyLimitMinor, c.converted);
    EXPECT_EQ(s.goalById(QStringLiteral("g0"))->savedMinor, 0);
    // A zero saved amount stays 0, while 1 minor unit must not drop to 0.
    EXPECT_GE(s.goalById(QStringLiteral("g1"))->savedMinor, 1);
    EXPECT_EQ(s.goalById(QStringLiteral("g1"))->targetMinor, c.converted);
    EXPECT_EQ(s.baseCurrency(), to);
}

INSTANTIATE_TEST_SUITE_P(Rates, WalletConversion,
                         ::testing::Values(ConversionCase{"INR", "JPY", 1.8, 10000, 180},
                                           ConversionCase{"INR", "JPY", 1.8, 1, 1}, // 0.018 raised to 1
                                           ConversionCase{"USD", "INR", 83.25, 12345, 1027721},
                                           ConversionCase{"JPY", "USD", 0.0067, 1500, 1005},
                                           ConversionCase{"JPY", "USD", 0.125, 1, 13})); // 12.5 rounds away from zero

TEST_F(FinanceStoreOps, RefusedCurrencyChangesLeaveEverythingAlone)
{
    const Wallet w = s.addWallet(QStringLiteral("INR"), QStringLiteral("A"));
    s.addTransaction(transaction(w.id, 100, local(2025, 3, 1)));
    const int before = l.prefs.commitCount();
    for (double rate : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(s.changeWalletCurrency(w.id, QStringLiteral("USD"), rate)) << rate;
    EXPECT_TRUE(s.changeWalletCurrency(w.id, QStringLiteral("INR"), 2.0));
    // An unknown currency code is refused.
    EXPECT_FALSE(s.changeWalletCurrency(w.id, QStringLiteral("XYZ"), 2.0));
    // An amount that would overflow refuses the whole change instead of storing garbage.
    s.addTransaction(transaction(w.id, 4'000'000'000'000'000'000, local(2025, 3, 1)));
    const int beforeHuge = l.prefs.commitCount();
    EXPECT_FALSE(s.changeWalletCurrency(w.id, QStringLiteral("JPY"), 1000.0));
    EXPECT_EQ(l.prefs.commitCount(), beforeHuge);
    EXPECT_EQ(before + 1, beforeHuge);
    for (const Transaction &t : s.storedTransactions())
        EXPECT_EQ(t.currency, QStringLiteral("INR"));
    EXPECT_EQ(s.baseCurrency(), QStringLiteral("INR"));
}

TEST_F(FinanceStoreOps, DeletingAWalletTombstonesItsRecordsWithOneStamp)
{
    const Wallet only = s.addWallet(QStringLiteral("INR"), QStringLiteral("Only"));
    // The last remaining wallet cannot be deleted.
    EXPECT_FALSE(s.deleteWallet(only.id)); // the last wallet stays

    const Wallet second = s.addWallet(QStringLiteral("INR"), QStringLiteral("Second"));
    const Transaction early = transaction(second.id, 1, local(2025, 3, 1));
    const Transaction live = transaction(second.id, 2, local(2025, 3, 2));
    s.addTransactions({early, live});
    s.deleteTransaction(early.id);
    const Instant earlyStamp = *s.storedTransactions().first().updatedAt;
    s.setBudget({.walletId = second.id, .categoryId = QStringLiteral("total"), .monthlyLimitMinor = 100, .currency = QStringLiteral("INR")});
    s.saveGoal({.id = QStringLiteral("g"), .walletId = second.id, .name = QStringLiteral("G"), .targetMinor = 5, .currency = QStringLiteral("INR")});
    // Advancing the clock gives the deletion a stamp different from the earlier ones, so the
    // comparisons below can tell the stamps apart.
    l.clock.advanceMilliseconds(1000);

    ASSERT_TRUE(s.deleteWallet(second.id));
    EXPECT_EQ(s.activeWalletId(), only.id);
    const Instant stamp = *s.storedWallets().last().updatedAt;
    EXPECT_TRUE(s.storedWallets().last().deleted);
    EXPECT_EQ(s.storedTransactions().first().updatedAt, earlyStamp); // already deleted: own stamp kept
    // Every record that was still live when the wallet was deleted takes the wallet's deletion
    // stamp.
    EXPECT_EQ(s.storedTransactions().last().updatedAt, stamp);
    EXPECT_TRUE(s.storedTransactions().last().deleted);
    EXPECT_TRUE(s.storedBudgets().first().deleted);
    EXPECT_EQ(s.storedBudgets().first().updatedAt, stamp);
    EXPECT_TRUE(s.storedGoals().first().deleted);
    EXPECT_FALSE(s.deleteWallet(QStringLiteral("nope")));
}

} // namespace
