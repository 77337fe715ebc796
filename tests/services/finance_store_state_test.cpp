// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/finance_keys.h"
#include "ledger_fixtures.h"
#include "records/record_json.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Fixtures;

namespace {

// A fresh Ledger with nothing seeded must load as an empty store with its defaults: base currency
// INR, system theme and the epoch as the last push.
TEST(FinanceStoreLoad, FirstStartIsEmptyAndWritesNothing)
{
    Ledger l;
    const FinanceStore &s = *l.store;
    EXPECT_TRUE(s.wallets().isEmpty());
    EXPECT_FALSE(s.activeWallet());
    EXPECT_EQ(s.activeWalletId(), QString());
    EXPECT_EQ(s.baseCurrency(), QStringLiteral("INR"));
    EXPECT_FALSE(s.hasWallet());
    EXPECT_EQ(s.themeMode(), ThemeMode::system);
    EXPECT_EQ(s.lastPushAt(), Instant::epoch());
    // Loading must not write its defaults back, so the preference store sees no commit at all on a
    // first start.
    EXPECT_EQ(l.prefs.commitCount(), 0);
}

// Values that cannot be parsed fall back to their defaults instead of failing the load: "sepia"
// names no theme mode, and "last tuesday" is no instant. The sync cursor is taken as plain text,
// so "c42" comes back unchanged.
TEST(FinanceStoreLoad, ToleratesBadBookkeepingValues)
{
    Ledger l;
    l.prefs.seed(FinanceKeys::themeMode, QStringLiteral("sepia"));
    l.prefs.seed(FinanceKeys::lastPushAt, QStringLiteral("last tuesday"));
    l.prefs.seed(FinanceKeys::syncCursor, QStringLiteral("c42"));
    // reload builds a new store from the seeded preferences, so every value below has come through
    // the load path.
    l.reload();
    EXPECT_EQ(l.store->themeMode(), ThemeMode::system);
    EXPECT_EQ(l.store->lastPushAt(), Instant::epoch());
    EXPECT_EQ(l.store->syncCursor(), QStringLiteral("c42"));
}

TEST(FinanceStoreLoad, RoundTripsTheWholeStateThroughPreferences)
{
    Ledger l;
    // The name is given with surrounding spaces and reads back as "Cash" after the reload, so
    // addWallet stores it trimmed.
    const Wallet cash = l.store->addWallet(QStringLiteral("USD"), QStringLiteral("  Cash "));
    l.store->addTransaction(transaction(cash.id, 1250, local(2025, 3, 1), TransactionType::income,
                                        QStringLiteral("salary"), QStringLiteral("USD")));
    l.store->setThemeMode(ThemeMode::dark);
    // After this reload the state comes only from what the commits wrote. The only wallet that was
    // added is still the active one.
    l.reload();
    ASSERT_EQ(l.store->wallets().size(), 1);
    EXPECT_EQ(l.store->wallets().first().name, QStringLiteral("Cash"));
    EXPECT_EQ(l.store->transactions().size(), 1);
    EXPECT_EQ(l.store->themeMode(), ThemeMode::dark);
    EXPECT_EQ(l.store->activeWalletId(), cash.id);
    EXPECT_EQ(l.prefs.text(FinanceKeys::themeMode), QStringLiteral("dark"));
}

TEST(FinanceStoreLoad, UnreadableRecordIsKeptAsideAndTheRestLoads)
{
    Ledger l;
    const Wallet w = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main"));
    const Transaction before = transaction(w.id, 100, local(2025, 3, 1));
    const Transaction after = transaction(w.id, 300, local(2025, 3, 3));
    l.store->addTransaction(before);
    l.store->addTransaction(transaction(w.id, 200, local(2025, 3, 2)));
    l.store->addTransaction(after);
    // The middle record's row is damaged: no amount, and the JSON cut short.
    const QByteArray broken = R"({"id":"x","walletId":")" + w.id.toUtf8() + R"(","type":"expense")";
    // The three additions wrote rows 1 to 3 of the transactions list, so row 2 is the middle
    // record, the one dated 2025-03-02.
    l.prefs.seedRow(QString(LedgerLists::transactions), 2, broken);
    // The count is taken just before the reload so that the check below shows loading itself
    // commits nothing.
    const int commits = l.prefs.commitCount();
    l.reload();

    QStringList ids;
    for (const Transaction &t : l.store->storedTransactions())
        ids << t.id;
    EXPECT_EQ(ids, (QStringList{before.id, after.id})); // the rest loads, in order
    EXPECT_EQ(l.store->wallets().size(), 1);
    // The unreadable record is reported by its list and its row position, 2, and is not silently
    // dropped.
    ASSERT_EQ(l.store->unreadableRecords().size(), 1);
    EXPECT_EQ(l.store->unreadableRecords().first().list, QString(LedgerLists::transactions));
    EXPECT_EQ(l.store->unreadableRecords().first().position, 2);
    EXPECT_EQ(l.prefs.commitCount(), commits); // loading writes nothing
    // At load the damaged row stays where it is; it is only moved aside by a later commit.
    EXPECT_TRUE(l.prefs.rowsSetAside().isEmpty());

    // The next commit moves the row aside with its text, and a record added later never
    // takes its place.
    l.store->addTransaction(transaction(w.id, 400, local(2025, 3, 4)));
    ASSERT_EQ(l.prefs.rowsSetAside().size(), 1);
    EXPECT_EQ(l.prefs.rowsSetAside().first().text, broken);
    EXPECT_FALSE(l.prefs.rowsSetAside().first().reason.isEmpty());
    // After the fourth addition, row 2 has gone from the list and the new record went to row 4,
    // not to the freed row 2. The rows left are 1, 3 and 4, and they reload as 3 records with
    // nothing unreadable.
    EXPECT_EQ(l.prefs.rows(QString(LedgerLists::transactions)).keys(), (QList<qint64>{1, 3, 4}));
    l.reload();
    EXPECT_TRUE(l.store->unreadableRecords().isEmpty());
    EXPECT_EQ(l.store->storedTransactions().size(), 3);
}

// Odd i stores "food" and even i stores "other_income", which loads as "other". Index 0 (i=1) and
// index 4998 (i=4999) are both odd and so share "food". Index 1 (i=2) and the last row (i=5000)
// are both even and so share "other".
TEST(FinanceStoreLoad, EqualTextsShareOneBufferAcrossTheWholeList)
{
    // Far more rows than are decoded together, so the list is read in several parts (on
    // other threads where there are any); a renamed category id shares its new id's buffer.
    Ledger l;
    const Wallet w = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main"));
    constexpr int kRows = 5000;
    for (int i = 1; i <= kRows; ++i) {
        Transaction t = transaction(w.id, i, local(2025, 3, 1), TransactionType::expense,
                                    i % 2 ? QStringLiteral("food") : QStringLiteral("other_income"));
        t.merchant = QStringLiteral("Cafe");
        // The rows are written straight into the preferences as JSON, without going through
        // addTransaction, so only the load path builds these records.
        l.prefs.seedRow(QString(LedgerLists::transactions), i, RecordJson::toText(t).toUtf8());
    }
    l.reload();

    const TransactionView loaded = l.store->storedTransactions();
    ASSERT_EQ(loaded.size(), kRows);
    const Transaction &first = loaded.first();
    const Transaction &last = loaded.last();
    EXPECT_EQ(first.categoryId, QStringLiteral("food"));
    EXPECT_EQ(last.categoryId, QStringLiteral("other"));
    // The check compares data pointers, so texts that are equal but held in separate buffers fail
    // it.
    const auto sameBuffer = [](const QString &a, const QString &b) { return a.constData() == b.constData(); };
    EXPECT_TRUE(sameBuffer(first.categoryId, loaded.at(kRows - 2).categoryId));
    EXPECT_TRUE(sameBuffer(loaded.at(1).categoryId, last.categoryId));
    EXPECT_TRUE(sameBuffer(first.merchant, last.merchant));
    EXPECT_TRUE(sameBuffer(first.currency, last.currency));
    EXPECT_TRUE(sameBuffer(first.walletId, last.walletId));
    EXPECT_FALSE(sameBuffer(first.id, last.id));
}

// Adding a wallet makes it the active one. When the stored active id names no wallet, the first
// wallet in sort order is used instead.
TEST(FinanceStoreViews, ActiveWalletFallsBackToTheFirstInSortOrder)
{
    Ledger l;
    const Wallet a = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("B wallet"));
    const Wallet b = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("A wallet"));
    EXPECT_EQ(l.store->activeWalletId(), b.id);
    l.prefs.seed(FinanceKeys::activeWallet, QStringLiteral("missing"));
    l.reload();
    EXPECT_EQ(l.store->activeWalletId(), a.id); // sortOrder 0 comes first

    // Equal sort orders are ordered by name.
    Wallet second = l.store->storedWallets().at(1);
    second.sortOrder = 0;
    l.prefs.seedRow(QString(LedgerLists::wallets), 2, RecordJson::toText(second).toUtf8());
    l.reload();
    EXPECT_EQ(l.store->wallets().first().id, b.id);
    EXPECT_EQ(l.store->activeWalletId(), b.id);
}

// The dates run Jan 1, Feb 1, Mar 1 and Mar 2, and "gone" is deleted. Every view leaves out the
// tombstone and lists newest first. knownTransactionIds still holds the tombstone's id, and the
// count for a leaves it out, giving 2.
TEST(FinanceStoreViews, TransactionsAreNewestFirstWithoutTombstones)
{
    Ledger l;
    const Wallet a = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("A"));
    const Wallet b = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("B"));
    const Transaction old = transaction(a.id, 1, local(2025, 1, 1));
    const Transaction mid = transaction(b.id, 2, local(2025, 2, 1));
    const Transaction recent = transaction(a.id, 3, local(2025, 3, 1));
    const Transaction gone = transaction(a.id, 4, local(2025, 3, 2));
    l.store->addTransactions({old, mid, recent, gone});
    l.store->deleteTransaction(gone.id);
    l.store->setActiveWallet(a.id);

    const auto ids = [](const TransactionView &list) {
        QStringList out;
        for (const auto &t : list)
            out << t.id;
        return out;
    };
    EXPECT_EQ(ids(l.store->transactions()), (QStringList{recent.id, old.id}));
    EXPECT_EQ(ids(l.store->allTransactions()), (QStringList{recent.id, mid.id, old.id}));
    EXPECT_EQ(ids(l.store->transactionsOf(b.id)), QStringList{mid.id});
    EXPECT_TRUE(l.store->knownTransactionIds().contains(gone.id));
    EXPECT_EQ(l.store->transactionCountFor(a.id), 2);
}

// The two addWallet calls each commit once and call the hook once. setActiveWallet and
// setThemeMode each commit and emit changed, but they do not call the hook, which gives 4 commits
// and 4 signals while the hook count stays at 2.
TEST(FinanceStoreCommit, NotifiesWritesOnceAndCallsTheHookOnlyForDataChanges)
{
    Ledger l;
    int hookCalls = 0;
    l.store->setOnLocalChange([&] { ++hookCalls; });
    QSignalSpy changed(l.store.get(), &FinanceStore::changed);

    const Wallet a = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("A"));
    const Wallet b = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("B"));
    EXPECT_EQ(hookCalls, 2);
    EXPECT_EQ(l.prefs.commitCount(), 2);

    l.store->setActiveWallet(a.id);
    l.store->setThemeMode(ThemeMode::dark);
    EXPECT_EQ(hookCalls, 2);
    EXPECT_EQ(l.prefs.commitCount(), 4);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(l.prefs.text(FinanceKeys::activeWallet), a.id);

    // An unknown id and a deleted wallet are both ignored without a commit. Only deleteWallet
    // commits, which brings the total to 5, and it moves the active wallet to b.
    l.store->setActiveWallet(QStringLiteral("nope"));
    l.store->deleteWallet(a.id);
    l.store->setActiveWallet(a.id); // deleted: nothing happens
    EXPECT_EQ(l.store->activeWalletId(), b.id);
    EXPECT_EQ(l.prefs.commitCount(), 5);
}

// resetLocal removes the records but keeps the theme. It removes the active wallet and cursor
// keys, writes the epoch as the last push, and does not call the local-change hook.
TEST(FinanceStoreCommit, ResetKeepsThemeAndRemovesActiveWalletAndCursor)
{
    Ledger l;
    l.prefs.seed(FinanceKeys::syncCursor, QStringLiteral("c1"));
    l.prefs.seed(FinanceKeys::lastPushAt, QStringLiteral("2025-03-01T00:00:00.000Z"));
    l.reload();
    l.store->addWallet(QStringLiteral("INR"), QStringLiteral("A"));
    l.store->setThemeMode(ThemeMode::light);
    int hookCalls = 0;
    l.store->setOnLocalChange([&] { ++hookCalls; });

    l.store->resetLocal();
    EXPECT_EQ(hookCalls, 0);
    EXPECT_TRUE(l.store->storedWallets().isEmpty());
    EXPECT_EQ(l.store->themeMode(), ThemeMode::light);
    EXPECT_FALSE(l.prefs.contains(FinanceKeys::activeWallet));
    EXPECT_FALSE(l.prefs.contains(FinanceKeys::syncCursor));
    EXPECT_EQ(l.prefs.text(FinanceKeys::lastPushAt), QStringLiteral("1970-01-01T00:00:00.000Z"));
    EXPECT_TRUE(l.prefs.rows(QString(LedgerLists::wallets)).isEmpty());
}

// The clock does not move between these three commits, so each stamp takes the next millisecond.
// The wallet gets now, the added transaction now+1 and the update now+2, a difference of 2.
TEST(FinanceStoreCommit, StampsStrictlyIncreaseWithinOneMillisecond)
{
    Ledger l;
    const Wallet w = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("A"));
    const Transaction t = transaction(w.id, 100, local(2025, 3, 1));
    l.store->addTransaction(t);
    l.store->updateTransaction(t.copyWith(Instant(), {.amountMinor = 200}));
    const auto stamps = [&] {
        return std::pair{*l.store->storedWallets().first().updatedAt, *l.store->storedTransactions().first().updatedAt};
    }();
    EXPECT_EQ(stamps.second.milliseconds() - stamps.first.milliseconds(), 2);
    EXPECT_EQ(stamps.first, l.clock.now()); // the clock's own millisecond first

    // Once the clock is 60 s ahead of the last stamp, the delete takes the clock's own time again.
    l.clock.advanceMilliseconds(60'000);
    l.store->deleteTransaction(t.id);
    EXPECT_EQ(*l.store->storedTransactions().first().updatedAt, l.clock.now());
}

// The failed commit writes no wallet row and reports the error, but the wallet stays in memory.
// The next successful commit, made for the theme, writes the whole state, so the reload finds the
// wallet and it is active.
TEST(FinanceStoreCommit, SaveErrorIsReportedAndLaterCommitsCatchUp)
{
    Ledger l;
    l.prefs.setFailure(QStringLiteral("disk full"));
    const Wallet w = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("A"));
    EXPECT_EQ(l.prefs.saveError(), QStringLiteral("disk full"));
    EXPECT_TRUE(l.prefs.rows(QString(LedgerLists::wallets)).isEmpty());
    l.prefs.setFailure({});
    l.store->setThemeMode(ThemeMode::dark);
    EXPECT_TRUE(l.prefs.saveError().isEmpty());
    l.reload();
    ASSERT_TRUE(l.store->activeWallet());
    EXPECT_EQ(l.store->activeWallet()->id, w.id);
}

} // namespace
