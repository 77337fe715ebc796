// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/ledger_session.h"
#include "ledger_fixtures.h"
#include "persistence/sqlite_preference_store.h"
#include "startup/ledger_opening.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A data folder holding a wallet with `count` transactions.
void seed(const QString &folder, int count)
{
    // Writes through a real preference store in the folder, so LedgerOpening later reads the same
    // files.
    auto opened = SqlitePreferenceStore::open(folder);
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    FixedClock clock(Fixtures::local(2025, 3, 15));
    auto store = FinanceStore::load(opened.store.get(), &clock);
    const QString wallet = store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
    QList<Transaction> list;
    for (int i = 0; i < count; ++i)
        list.append(Fixtures::transaction(wallet, 100 + i, Fixtures::local(2024, 1 + i % 12, 1 + i % 28)));
    store->addTransactions(list);
    // Flushed to disk before the store goes away, so the opening finds every row.
    ASSERT_TRUE(opened.store->flush());
}

// Runs the event loop until the opening ends; counts the turns a zero-interval timer got
// meanwhile, as the window's drawing and input would.
int ticksWhileOpening(LedgerOpening &opening)
{
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(0);
    QEventLoop loop;
    QObject::connect(&opening, &LedgerOpening::opened, &loop, &QEventLoop::quit);
    // Running the loop after `opened` has already fired would wait forever, since quit would never
    // be called.
    if (!opening.isOpened())
        loop.exec();
    return ticks;
}

} // namespace

TEST(LedgerOpening, ReadsALargeLedgerWhileTheEventLoopRuns)
{
    QTemporaryDir dir;
    seed(dir.path(), 20000);
    LedgerOpening opening(dir.path());
    // A turn of the zero-interval timer shows the event loop ran while the ledger was being read.
    EXPECT_GT(ticksWhileOpening(opening), 0);

    std::unique_ptr<LedgerSession> session = opening.take();
    ASSERT_TRUE(session && session->store()) << (session ? session->error().toStdString() : "no session");
    FinanceStore &store = *session->store();
    EXPECT_EQ(store.allTransactions().size(), 20000);
    // The stores now belong to this thread: their signals and later commits work from here.
    EXPECT_EQ(store.thread(), QThread::currentThread());
    EXPECT_EQ(store.preferences()->thread(), QThread::currentThread());
    // A commit from this thread, then a save, shows the moved stores still work.
    store.addTransaction(Fixtures::transaction(store.activeWalletId(), 5, Fixtures::local(2025, 3, 15)));
    EXPECT_TRUE(session->save());
    EXPECT_FALSE(opening.take()) << "taken once";
}

TEST(LedgerOpening, AFolderInUseIsAnErrorNotAWait)
{
    QTemporaryDir dir;
    // Holding the folder open makes the opening fail; it ends with a session whose store is null,
    // alongside an error.
    auto held = SqlitePreferenceStore::open(dir.path());
    ASSERT_TRUE(held.store);
    LedgerOpening opening(dir.path());
    ticksWhileOpening(opening);
    std::unique_ptr<LedgerSession> session = opening.take();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->store(), nullptr);
    EXPECT_TRUE(session->error().contains(QStringLiteral("Another Kovani process"))) << session->error().toStdString();
}
