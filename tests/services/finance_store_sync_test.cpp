// SPDX-License-Identifier: GPL-3.0-or-later
// The store's side of sync: what goes into a push, what an acknowledged push drops, and how
// pulled records merge.
#include "ledger_fixtures.h"

#include <gtest/gtest.h>

namespace {

using Fixtures::Ledger;

// Builds a wallet with only an id, a name, INR, a stamp and a deleted flag. The stamp is parsed
// from ISO-8601 text.
Wallet walletAt(const QString &id, const QString &name, const char *stamp, bool deleted = false)
{
    Wallet w;
    w.id = id;
    w.name = name;
    w.currency = QStringLiteral("INR");
    w.updatedAt = Instant::parse(QString::fromLatin1(stamp));
    w.deleted = deleted;
    return w;
}

// markPushed with a push's stamp clears every record the push held, and the next push is then
// empty. Two updates to the same wallet produce one entry carrying its last name, and the new push
// gets a later stamp.
TEST(FinanceStoreSyncTest, APushHoldsEachDirtyRecordOnceInItsLatestForm)
{
    Ledger l;
    const Wallet w = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("Cash"));
    FinanceStore::Push first = l.store->buildPush();
    EXPECT_EQ(first.wallets.size(), 1);
    EXPECT_TRUE(first.transactions.isEmpty());
    l.store->markPushed(first.stamp);
    EXPECT_FALSE(l.store->hasPendingChanges());
    EXPECT_TRUE(l.store->buildPush().wallets.isEmpty());

    l.store->updateWallet(w.id, 2, QStringLiteral("Wallet"));
    l.store->updateWallet(w.id, 3, QStringLiteral("Pocket"));
    EXPECT_TRUE(l.store->hasPendingChanges());
    const FinanceStore::Push second = l.store->buildPush();
    ASSERT_EQ(second.wallets.size(), 1);
    EXPECT_EQ(second.wallets[0].name, "Pocket");
    EXPECT_GT(second.stamp, first.stamp);
}

// The push carries the tombstone. The transaction of 700 is stamped after push.stamp, so the
// acknowledgement removes only the tombstone from storage and leaves the new record pending.
TEST(FinanceStoreSyncTest, AChangeDuringTheRequestStaysDirtyAndAcknowledgedTombstonesGo)
{
    Ledger l;
    l.store->addWallet(QStringLiteral("INR"), QStringLiteral("Cash"));
    l.store->addTransaction(Fixtures::transaction(l.store->activeWalletId(), 500, l.clock.now()));
    const QString id = l.store->storedTransactions()[0].id;
    l.store->deleteTransaction(id);
    const FinanceStore::Push push = l.store->buildPush();
    ASSERT_EQ(push.transactions.size(), 1);
    EXPECT_TRUE(push.transactions[0].deleted);
    // Made while the request is in flight: later than the push stamp.
    l.store->addTransaction(Fixtures::transaction(l.store->activeWalletId(), 700, l.clock.now()));
    l.store->markPushed(push.stamp);
    EXPECT_EQ(l.store->storedTransactions().size(), 1); // the tombstone is gone
    EXPECT_EQ(l.store->storedTransactions()[0].amountMinor, 700);
    EXPECT_TRUE(l.store->hasPendingChanges());
}

// A pull with std::nullopt as its cursor leaves the stored cursor "7" as it was.
TEST(FinanceStoreSyncTest, PulledRecordsMergeByLaterStampThenGreaterText)
{
    Ledger l(Fixtures::local(2026, 6, 1));
    l.store->applyPull({walletAt("w1", "Cash", "2026-01-01T10:00:00Z"), walletAt("w2", "Bank", "2026-01-01T10:00:00Z")},
                       {}, {}, {}, QStringLiteral("7"));
    EXPECT_EQ(l.store->syncCursor(), QStringLiteral("7"));
    struct Case {
        Wallet pulled;
        const char *nameAfter;
    };
    // Equal stamps: the greater JSON text wins, as at the service, so every side keeps the same.
    const Case cases[] = {
        {walletAt("w1", "Another", "2026-01-01T10:00:00Z"), "Cash"},
        {walletAt("w1", "Cash", "2026-01-01T10:00:00Z"), "Cash"},
        {walletAt("w1", "Older", "2026-01-01T09:00:00Z"), "Cash"},
        {walletAt("w1", "Greater", "2026-01-01T10:00:00Z"), "Greater"},
        {walletAt("w1", "Newer", "2026-01-01T11:00:00Z"), "Newer"},
    };
    // Against the stored "Cash" at 10:00: "Another" at 10:00 loses on text, an identical "Cash"
    // changes nothing, and 09:00 loses on its stamp. "Greater" at 10:00 wins on text, and 11:00
    // wins on its stamp.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pulled.name.toStdString());
        l.store->applyPull({c.pulled}, {}, {}, {}, std::nullopt);
        EXPECT_EQ(l.store->storedWallets()[0].name, c.nameAfter); // replaced in place
    }
    EXPECT_EQ(l.store->syncCursor(), QStringLiteral("7"));

    // A tombstone for an unknown record is not added; for a known one it replaces it.
    l.store->applyPull({walletAt("w9", "Gone", "2026-01-02T00:00:00Z", true),
                        walletAt("w2", "Bank", "2026-01-02T00:00:00Z", true)},
                       {}, {}, {}, std::nullopt);
    // w9 was never stored, so its tombstone is not added and 2 records remain. w2 is replaced by
    // its tombstone, which wallets() hides.
    ASSERT_EQ(l.store->storedWallets().size(), 2);
    EXPECT_TRUE(l.store->storedWallets()[1].deleted);
    EXPECT_EQ(l.store->wallets().size(), 1);
    // Pulled records later than the last push count as changes and go back with the next push.
    EXPECT_TRUE(l.store->hasPendingChanges());
    // Acknowledging the push removes the w2 tombstone from storage.
    l.store->markPushed(l.store->buildPush().stamp);
    EXPECT_EQ(l.store->storedWallets().size(), 1);
}

// The pulled stamp, 13:00Z, may be later than the local clock. The local change must still be
// stamped after it. Checking again after a reload shows that this lower bound also holds for a
// freshly loaded store.
TEST(FinanceStoreSyncTest, AChangeToAPulledRecordIsLaterThanItEvenWhenOurClockIsBehind)
{
    Ledger l(Fixtures::local(2026, 6, 1));
    l.store->applyPull({walletAt("w1", "Cash", "2026-06-01T13:00:00Z")}, {}, {}, {}, QStringLiteral("1"));
    l.store->updateWallet("w1", 1, QStringLiteral("Pocket"));
    EXPECT_GT(*l.store->storedWallets()[0].updatedAt, *Instant::parse(u"2026-06-01T13:00:00Z"));
    l.reload();
    l.store->updateWallet("w1", 2, QStringLiteral("Purse"));
    EXPECT_GT(*l.store->storedWallets()[0].updatedAt, *Instant::parse(u"2026-06-01T13:00:00Z"));
}

// The clock goes back an hour after a push and a reload. The new wallet must still count as
// pending and go out in the next push.
TEST(FinanceStoreSyncTest, ChangesAfterAPushStayLaterEvenIfTheClockWentBack)
{
    Ledger l;
    l.store->addWallet(QStringLiteral("INR"), QStringLiteral("Cash"));
    l.store->markPushed(l.store->buildPush().stamp);
    l.reload();
    l.clock.advanceMilliseconds(-3600 * 1000);
    l.store->addWallet(QStringLiteral("USD"), QStringLiteral("Travel"));
    EXPECT_TRUE(l.store->hasPendingChanges());
    EXPECT_EQ(l.store->buildPush().wallets.size(), 1);
}

} // namespace
