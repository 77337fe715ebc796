// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger as it reaches the disk: whatever sequence of operations ran, the next run loads
// exactly the state the last one held, list order and view order included; and a commit
// writes only the records it changed.
#include "finance/finance_keys.h"
#include "ledger_fixtures.h"
#include "persistence/sqlite_preference_store.h"
#include "records/record_json.h"
#include "records/uuid.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Fixtures;

namespace {

// Everything a run keeps, as one text that shows where two states differ.
QString stateOf(const FinanceStore &s)
{
    // Records are listed kind by kind, in stored list order, each as its JSON text. Because the
    // state is one text, a failed comparison shows the lines that differ.
    QStringList lines;
    for (const Wallet &w : s.storedWallets())
        lines << QStringLiteral("wallet ") + RecordJson::toText(w);
    for (const Transaction &t : s.storedTransactions())
        lines << QStringLiteral("transaction ") + RecordJson::toText(t);
    for (const Budget &b : s.storedBudgets())
        lines << QStringLiteral("budget ") + RecordJson::toText(b);
    for (const Goal &g : s.storedGoals())
        lines << QStringLiteral("goal ") + RecordJson::toText(g);
    // The allTransactions order is recorded separately, so a reload must also keep the view order,
    // not only the list order.
    QStringList newestFirst;
    for (const Transaction &t : s.allTransactions())
        newestFirst << t.id;
    lines << QStringLiteral("views ") + newestFirst.join(QLatin1Char(' '));
    lines << QStringLiteral("active ") + s.storedActiveWalletId().value_or(QStringLiteral("<none>"))
          << QStringLiteral("cursor ") + s.syncCursor().value_or(QStringLiteral("<none>"))
          << QStringLiteral("pushed ") + s.lastPushAt().toIsoString()
          << QStringLiteral("theme ") + ThemeModes::name(s.themeMode());
    return lines.join(QLatin1Char('\n'));
}

// Runs random operations of every kind against one store.
class RandomOperations
{
public:
    // The seed fixes the whole sequence of operations. The clock is the one the store was loaded
    // with, so advancing it moves the store's stamps.
    RandomOperations(quint32 seed, FixedClock &clock) : m_random(seed), m_clock(clock) {}

    void step(FinanceStore &s)
    {
        m_clock.advanceMilliseconds(m_random.bounded(0, 3)); // equal stamps and times happen
        // There are 16 kinds of step chosen uniformly; cases 3 and 4 both add one transaction, so
        // single adds happen twice as often.
        switch (m_random.bounded(16)) {
        case 0:
            s.addWallet(pick({QStringLiteral("INR"), QStringLiteral("USD")}), QStringLiteral("Wallet %1").arg(++m_n));
            break;
        case 1:
            // storedWallets includes tombstones, so deleted wallets can be picked here as well.
            if (const auto w = anyOf(s.storedWallets()))
                s.updateWallet(w->id, int(m_random.bounded(8)), QStringLiteral("Renamed %1").arg(++m_n));
            break;
        case 2:
            if (const auto w = anyOf(s.storedWallets()))
                s.deleteWallet(w->id);
            break;
        case 3:
        case 4:
            if (s.hasWallet())
                s.addTransaction(newTransaction(s.activeWalletId()));
            break;
        case 5:
            if (s.hasWallet()) {
                QList<Transaction> batch;
                // The upper bound of bounded is exclusive, so a batch holds 1 to 39 transactions.
                for (int i = int(m_random.bounded(1, 40)); i > 0; --i)
                    batch << newTransaction(s.activeWalletId());
                s.addTransactions(batch);
            }
            break;
        case 6:
            if (const auto t = anyOf(s.storedTransactions().toList()))
                s.updateTransaction(t->copyWith(Instant(), {.amountMinor = qint64(m_random.bounded(1, 9999)),
                                                            .occurredAt = someTime()}));
            break;
        case 7:
            if (const auto t = anyOf(s.storedTransactions().toList()))
                t->deleted ? s.restoreTransaction(*t) : s.deleteTransaction(t->id);
            break;
        case 8:
            if (s.hasWallet()) {
                Budget b;
                b.walletId = s.activeWalletId();
                b.categoryId = pick({QStringLiteral("food"), QStringLiteral("transport"), QString(Budget::kTotal)});
                // One time in three the limit is 0, which removes the budget.
                b.monthlyLimitMinor = m_random.bounded(3) == 0 ? 0 : qint64(m_random.bounded(100, 100000));
                b.currency = s.baseCurrency();
                s.setBudget(b);
            }
            break;
        case 9:
            if (s.hasWallet()) {
                Goal g;
                const auto old = anyOf(s.storedGoals());
                // Half the time, when a goal exists, its id is reused so saveGoal overwrites it.
                g.id = old && m_random.bounded(2) ? old->id : newUuid();
                g.walletId = s.activeWalletId();
                g.name = QStringLiteral("Goal %1").arg(++m_n);
                g.targetMinor = 50000;
                g.currency = s.baseCurrency();
                s.saveGoal(g);
            } else if (const auto g = anyOf(s.storedGoals())) {
                s.deleteGoal(g->id);
            }
            break;
        case 10:
            if (const auto g = anyOf(s.storedGoals()))
                m_random.bounded(2) ? s.addToGoal(g->id, 700) : s.deleteGoal(g->id);
            break;
        case 11:
            if (const auto w = anyOf(s.storedWallets()))
                m_random.bounded(2) ? s.setActiveWallet(w->id) : s.setThemeMode(ThemeMode(m_random.bounded(3)));
            break;
        case 12: {
            // The push is marked as done straight away, as if the server had taken all of it.
            const FinanceStore::Push push = s.buildPush();
            s.markPushed(push.stamp);
            break;
        }
        case 13:
            pull(s);
            break;
        case 14:
            if (m_random.bounded(6) == 0)
                s.resetLocal();
            else if (const auto w = anyOf(s.storedWallets()))
                s.changeWalletCurrency(w->id, pick({QStringLiteral("INR"), QStringLiteral("EUR")}), 0.5);
            break;
        case 15:
            if (m_random.bounded(4) == 0) {
                // A restore: the same records in another order, as another program may hold them.
                QList<Transaction> shuffled = s.storedTransactions().toList();
                // QRandomGenerator works as a uniform random bit generator, so the shuffle is also
                // fixed by the seed.
                std::shuffle(shuffled.begin(), shuffled.end(), m_random);
                s.replaceLedger(s.storedWallets(), shuffled, s.storedBudgets(), s.storedGoals(),
                                s.storedActiveWalletId());
            }
            break;
        }
    }

private:
    // What another device changed: new records, later and earlier versions of known ones,
    // and tombstones of known and unknown records.
    void pull(FinanceStore &s)
    {
        // Stamps 5000 ms ahead of the clock are newer than any stamp the store has yet given.
        const Instant later = Instant::fromMilliseconds(m_clock.now().milliseconds() + 5000);
        QList<Transaction> transactions;
        if (const auto w = anyOf(s.storedWallets()))
            transactions << newTransaction(w->id).copyWith(later);
        if (const auto t = anyOf(s.storedTransactions().toList())) {
            transactions << t->copyWith(later, {.merchant = QStringLiteral("Pulled %1").arg(++m_n)});
            // A stamp at 1000 ms is older than any clock-given stamp, so this version is expected
            // to lose.
            transactions << t->copyWith(Instant::fromMilliseconds(1000), {.merchant = QStringLiteral("Stale")});
        }
        if (const auto t = anyOf(s.storedTransactions().toList()))
            transactions << t->copyWith(later, {.deleted = true});
        // This is a tombstone for a wallet id the store does not know.
        transactions << newTransaction(QStringLiteral("elsewhere")).copyWith(later, {.deleted = true});
        QList<Wallet> wallets;
        if (m_random.bounded(3) == 0) {
            Wallet w;
            w.id = newUuid();
            w.name = QStringLiteral("Pulled wallet %1").arg(++m_n);
            w.currency = QStringLiteral("INR");
            w.updatedAt = later;
            wallets << w;
        }
        // No budgets or goals are pulled. Each pull gets a new cursor string, so the saved cursor
        // changes every time.
        s.applyPull(wallets, transactions, {}, {}, QStringLiteral("cursor-%1").arg(++m_n));
    }

    Transaction newTransaction(const QString &walletId)
    {
        Transaction t = transaction(walletId, qint64(m_random.bounded(1, 100000)), someTime());
        t.merchant = pick({QStringLiteral("Café"), QStringLiteral("Metro"), QStringLiteral("\"Quoted\" shop")});
        // A quarter of notes hold a newline and a non-ASCII character, so that text must pass
        // through storage unchanged.
        t.note = m_random.bounded(4) == 0 ? QStringLiteral("line one\nline two ₹") : QString();
        return t;
    }

    // Few distinct times, so that views often order equal times by list order.
    Instant someTime() { return local(2025, 3, 1 + int(m_random.bounded(10)), 9 + int(m_random.bounded(3))); }

    QString pick(std::initializer_list<QString> choices)
    {
        return *(choices.begin() + m_random.bounded(int(choices.size())));
    }

    template<typename Record>
    std::optional<Record> anyOf(const QList<Record> &list)
    {
        if (list.isEmpty())
            return std::nullopt;
        // Returns a copy, so later store changes do not alter the picked record.
        return list.at(m_random.bounded(int(list.size())));
    }

    QRandomGenerator m_random;
    FixedClock &m_clock;
    int m_n = 0;
};

struct ReloadCase
{
    const char *name;
    // Which of the two stores to use is set by `durable`.
    bool durable; // on a data folder (closed and opened again) rather than in memory
    quint32 seed;
    int steps;
};

class FinanceStoreReload : public ::testing::TestWithParam<ReloadCase>
{
};

// Every seventh step the store is dropped and loaded again from the same preference store, and the
// state text must match. HasFailure ends the loop after the first mismatch.
TEST_P(FinanceStoreReload, EverySequenceOfOperationsLoadsBackAsItWasLeft)
{
    const ReloadCase c = GetParam();
    FixedClock clock(local(2025, 3, 15));
    RandomOperations operations(c.seed, clock);
    QTemporaryDir dir;
    MemoryPreferenceStore memory;
    std::unique_ptr<SqlitePreferenceStore> disk;
    std::unique_ptr<FinanceStore> store;
    const auto reopen = [&] {
        // The store is dropped before its preference store is replaced.
        store.reset();
        PreferenceStore *prefs = &memory;
        if (c.durable) {
            // The old SQLite store is released before a new one opens on the same folder.
            disk.reset();
            disk = SqlitePreferenceStore::open(dir.path()).store;
            EXPECT_TRUE(disk);
            prefs = disk.get();
        }
        store = FinanceStore::load(prefs, &clock);
        // A fatal assertion here returns only from the lambda; the loop's HasFailure check then
        // stops the run.
        ASSERT_TRUE(store);
    };
    reopen();
    for (int i = 1; i <= c.steps && !HasFailure(); ++i) {
        operations.step(*store);
        if (i % 7 != 0)
            continue;
        const QString before = stateOf(*store);
        reopen();
        EXPECT_EQ(stateOf(*store).toStdString(), before.toStdString()) << "after step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, FinanceStoreReload,
                         ::testing::Values(ReloadCase{"InMemory1", false, 1, 600}, ReloadCase{"InMemory2", false, 2, 600},
                                           ReloadCase{"InMemory3", false, 3, 600}, ReloadCase{"OnDisk", true, 4, 250}),
                         [](const ::testing::TestParamInfo<ReloadCase> &info) { return std::string(info.param.name); });

TEST(FinanceStoreReload, CommitsThatFailedAreWrittenWithTheNextOneThatWorks)
{
    Ledger l;
    const Wallet w = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main"));
    const Transaction first = transaction(w.id, 100, local(2025, 3, 1));
    l.store->addTransaction(first);
    // While the failure is set, the delete, the add and the pushed mark all fail to commit.
    l.prefs.setFailure(QStringLiteral("disk full"));
    l.store->deleteTransaction(first.id);
    l.store->addTransaction(transaction(w.id, 200, local(2025, 3, 2)));
    l.store->markPushed(l.store->buildPush().stamp);
    l.prefs.setFailure({});
    // The first commit to succeed must also write the changes that failed before it, so the reload
    // matches.
    l.store->setThemeMode(ThemeMode::dark);
    const QString before = stateOf(*l.store);
    l.reload();
    EXPECT_EQ(stateOf(*l.store).toStdString(), before.toStdString());
}

// A ledger of a few hundred transactions, all pushed, and how many rows each change writes.
struct WriteCase
{
    const char *name;
    // `change` acts on the store; `rows` is how many rows its commit is expected to write.
    void (*change)(FinanceStore &s, const QList<Transaction> &held);
    qsizetype rows;
};

class FinanceStoreWrites : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(FinanceStoreWrites, ACommitWritesOnlyTheRecordsItChanged)
{
    Ledger l;
    const Wallet w = l.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main"));
    QList<Transaction> batch;
    for (int i = 0; i < 300; ++i)
        batch << transaction(w.id, 100 + i, local(2025, 1 + i % 3, 1 + i % 28));
    l.store->addTransactions(batch);
    l.store->deleteTransaction(batch.at(7).id);
    // The change gets later stamps than the setup records.
    l.clock.advanceMilliseconds(10);
    const QList<Transaction> held = l.store->storedTransactions().toList();
    const qsizetype before = l.prefs.rowWriteCount();
    GetParam().change(*l.store, held);
    // Only rows written after the setup are counted.
    EXPECT_EQ(l.prefs.rowWriteCount() - before, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FinanceStoreWrites,
    ::testing::Values(
        WriteCase{"AddOne",
                  [](FinanceStore &s, const QList<Transaction> &held) {
                      s.addTransaction(transaction(held.first().walletId, 1, local(2025, 3, 3)));
                  },
                  1},
        WriteCase{"EditOne",
                  [](FinanceStore &s, const QList<Transaction> &held) {
                      s.updateTransaction(held.at(40).copyWith(Instant(), {.amountMinor = 5}));
                  },
                  1},
        WriteCase{"DeleteOne", [](FinanceStore &s, const QList<Transaction> &held) { s.deleteTransaction(held.at(9).id); },
                  1},
        WriteCase{"ThemeOnly", [](FinanceStore &s, const QList<Transaction> &) { s.setThemeMode(ThemeMode::dark); }, 0},
        // The pushed tombstone leaves; nothing else is written.
        WriteCase{"MarkPushed", [](FinanceStore &s, const QList<Transaction> &) { s.markPushed(s.buildPush().stamp); },
                  1},
        // Of a pulled page, only the records that win are written.
        WriteCase{"PullOfThree",
                  [](FinanceStore &s, const QList<Transaction> &held) {
                      // held[1] has a newer stamp and wins. held[2], stamped at 5 ms, loses, and
                      // held[3] equals the stored record. That leaves one row to write.
                      const Instant later = Instant::fromMilliseconds(s.clock().now().milliseconds() + 60000);
                      s.applyPull({},
                                  {held.at(1).copyWith(later, {.note = QStringLiteral("newer")}),
                                   held.at(2).copyWith(Instant::fromMilliseconds(5), {.note = QStringLiteral("older")}),
                                   held.at(3)},
                                  {}, {}, QStringLiteral("c1"));
                  },
                  1}),
    [](const ::testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

} // namespace
