// SPDX-License-Identifier: GPL-3.0-or-later
// The sync service against a real account service in the test process.
#include "ledger_fixtures.h"
#include "server_harness.h"
#include "sync_device.h"
#include "await_task.h"
#include "flaky_proxy.h"
#include "test_http_peer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SyncServiceTest : public ::testing::Test
{
protected:
    // Points straight at the service, with no proxy in between.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/api/v1").arg(h.port); }
    // Every device starts its clock at the harness's current time.
    std::unique_ptr<SyncDevice> device() { return std::make_unique<SyncDevice>(base(), h.clock.now()); }

    // Each test gets its own SQLite-backed service.
    ServerHarness h{QStringLiteral("sqlite")};
};

TEST_F(SyncServiceTest, ANewAccountGetsOnePersonalWalletPushedInTheSameRun)
{
    const QJsonObject session = h.signUp("first@example.com");
    auto phone = device();
    // signIn runs the first sync. The test expects the default "Personal" INR wallet to be created
    // and pushed within it, so nothing is left pending.
    phone->signIn(session);
    EXPECT_EQ(phone->sync.state(), SyncState::idle);
    ASSERT_EQ(phone->store->wallets().size(), 1);
    EXPECT_EQ(phone->store->wallets()[0].name, "Personal");
    EXPECT_EQ(phone->store->wallets()[0].currency, "INR");
    EXPECT_FALSE(phone->store->hasPendingChanges());
    EXPECT_TRUE(phone->sync.lastSyncAt());

    // A second computer of the same account receives that wallet instead of making its own.
    auto laptop = device();
    // Because the first device already pushed its wallet, the second device receives that wallet
    // rather than making one.
    laptop->signIn(h.post("/auth/login", {{"email", "first@example.com"}, {"password", "password1"}}).json());
    ASSERT_EQ(laptop->store->wallets().size(), 1);
    EXPECT_EQ(laptop->store->wallets()[0].id, phone->store->wallets()[0].id);
}

TEST_F(SyncServiceTest, ChangesTravelBetweenDevicesAcrossPagesWithDeletions)
{
    const QJsonObject session = h.signUp("two@example.com");
    auto a = device();
    a->signIn(session);
    const QString wallet = a->store->activeWalletId();
    QList<Transaction> many;
    for (int i = 0; i < 1100; ++i)
        many.append(Fixtures::transaction(wallet, 100 + i, a->clock.now()));
    a->store->addTransactions(many);
    a->syncNow();
    // Deletes the record at index 5 in storedTransactions order, leaving 1100 − 1 = 1099 live.
    a->store->deleteTransaction(a->store->storedTransactions()[5].id);
    a->syncNow();
    EXPECT_FALSE(a->store->hasPendingChanges());

    auto b = device();
    b->signIn(h.post("/auth/login", {{"email", "two@example.com"}, {"password", "password1"}}).json());
    EXPECT_EQ(b->liveTransactionIds().size(), 1099);
    EXPECT_EQ(b->liveTransactionIds(), a->liveTransactionIds());
}

// The service takes at most 500 records and about 2 MiB per request; a push of a larger ledger
// goes out in pages it accepts, and nothing counts as pushed before the service took it.
TEST_F(SyncServiceTest, ALargePushGoesOutInPagesAndCountsAsPushedOnlyOnceTheyAreTaken)
{
    // The proxy runs with no faults set; only the gate below can refuse requests.
    FlakyProxy proxy(base(), 7);
    QList<qsizetype> pushed; // records per /sync request
    int refuseAt = -1;       // the /sync request refused on the way, counted from 0
    proxy.setGate([&](const QByteArray &path, const QByteArray &body) -> std::optional<int> {
        if (!path.endsWith("/sync"))
            return std::nullopt;
        const QJsonObject request = QJsonDocument::fromJson(body).object();
        qsizetype records = 0;
        for (const char *list : {"wallets", "transactions", "budgets", "goals"})
            records += request[list].toArray().size();
        // Every /sync request is recorded, refused ones included, so an oversized page would show
        // up in the list.
        pushed.append(records);
        // Anything over 500 records or 2 MiB gets 413, so the expected lists also prove that no
        // oversized page was sent.
        if (records > 500 || body.size() > 2 * 1024 * 1024)
            return 413;
        // pushed.size() - 1 is the index of this request, so refuseAt 2 refuses the third /sync
        // request.
        if (pushed.size() - 1 == refuseAt)
            return 503;
        return std::nullopt;
    });
    auto a = std::make_unique<SyncDevice>(proxy.baseAddress(), h.clock.now());
    a->signIn(h.signUp("pages@example.com"));
    ASSERT_EQ(a->sync.state(), SyncState::idle);

    const QString wallet = a->store->activeWalletId();
    QList<Transaction> many;
    // 1234 = 500 + 500 + 234, three pages.
    for (int i = 0; i < 1234; ++i)
        many.append(Fixtures::transaction(wallet, 100 + i, a->clock.now()));
    a->store->addTransactions(many);

    // The third page fails: the two before it reached the service, yet the push as a whole
    // stays to be done.
    pushed.clear();
    refuseAt = 2;
    a->syncNow();
    EXPECT_NE(a->sync.state(), SyncState::idle);
    EXPECT_EQ(pushed, (QList<qsizetype>{500, 500, 234}));
    // The two pages the service took are still pending, since the push as a whole failed.
    EXPECT_TRUE(a->store->hasPendingChanges());

    pushed.clear();
    refuseAt = -1;
    a->syncNow();
    EXPECT_EQ(a->sync.state(), SyncState::idle);
    // The retry sends all three pages again, including the two already taken, so the service must
    // accept them again without harm.
    EXPECT_EQ(pushed, (QList<qsizetype>{500, 500, 234}));
    EXPECT_FALSE(a->store->hasPendingChanges());

    auto b = device();
    b->signIn(h.post("/auth/login", {{"email", "pages@example.com"}, {"password", "password1"}}).json());
    // Exactly 1234 live records means the resent pages did not create duplicates.
    EXPECT_EQ(b->liveTransactionIds().size(), 1234);
    EXPECT_EQ(b->liveTransactionIds(), a->liveTransactionIds());
}

TEST_F(SyncServiceTest, OfflineKeepsEverythingAndPushesOnceTheServiceIsBack)
{
    auto a = device();
    a->signIn(h.signUp("off@example.com"));
    const QString wallet = a->store->activeWalletId();
    // With the service stopped, the device cannot connect at all.
    h.stop();
    a->store->addTransaction(Fixtures::transaction(wallet, 4200, a->clock.now()));
    a->syncNow();
    EXPECT_EQ(a->sync.state(), SyncState::offline);
    // The text uses U+2019 for the apostrophe, and the comparison must match it.
    EXPECT_EQ(a->sync.lastError(), QStringLiteral("Can\u2019t reach the server. Check your connection."));
    EXPECT_TRUE(a->store->hasPendingChanges());
    EXPECT_EQ(a->liveTransactionIds().size(), 1);

    // The later comparison with a new device expects the account and its records to survive the
    // restart.
    h.restart();
    a->syncNow();
    EXPECT_EQ(a->sync.state(), SyncState::idle);
    EXPECT_FALSE(a->sync.lastError());
    EXPECT_FALSE(a->store->hasPendingChanges());
    auto b = device();
    b->signIn(h.post("/auth/login", {{"email", "off@example.com"}, {"password", "password1"}}).json());
    EXPECT_EQ(b->liveTransactionIds(), a->liveTransactionIds());
}

TEST(SyncServicePeerTest, RequestsDuringACycleCollapseIntoOneMoreCycle)
{
    const QByteArray page = R"({"wallets":[{"id":"w1","name":"Cash","currency":"INR","updatedAt":"2026-01-01T00:00:00Z"}],
        "transactions":[],"budgets":[],"goals":[],"cursor":"1","hasMore":false,"rejected":[]})";
    // Every answer arrives 150 ms late and holds one wallet with cursor "1" and no more pages.
    TestHttpPeer peer([&](const TestHttpPeer::Request &) { return TestHttpPeer::Answer{200, page, 150}; });
    SyncDevice a(peer.baseAddress(), Fixtures::local(2026, 6, 1));
    a.client.setTokens(QStringLiteral("access"), QStringLiteral("refresh"));
    a.signIn({{"accessToken", "access"}, {"refreshToken", "refresh"}});
    // signIn's first sync made exactly one /sync request.
    EXPECT_EQ(peer.count("/sync"), 1);

    // This cycle is still waiting on the late answer when the next three calls arrive. They fold
    // into one more cycle: 1 from sign-in, 1 running, 1 follow-up gives 3.
    auto running = a.sync.syncNow();
    a.sync.syncNow();
    a.sync.syncNow();
    a.sync.syncNow();
    awaitTask(std::move(running));
    EXPECT_EQ(peer.count("/sync"), 3);
    EXPECT_EQ(a.sync.state(), SyncState::idle);

    // Every cycle sends "since" and the four lists, empty when nothing changed.
    const QJsonObject body = QJsonDocument::fromJson(peer.requests().last().body).object();
    // since is the cursor "1" from the previous answer.
    EXPECT_EQ(body["since"].toString(), "1");
    for (const char *list : {"wallets", "transactions", "budgets", "goals"})
        EXPECT_TRUE(body[list].isArray()) << list;
}

TEST(SyncServicePeerTest, HasMoreAsksForTheNextPageWithoutThePush)
{
    // The first answer says hasMore with cursor "10"; the second ends paging with cursor "20".
    // Each adds one wallet, w1 and then w2.
    int served = 0;
    TestHttpPeer peer([&](const TestHttpPeer::Request &) {
        ++served;
        const QByteArray more = served == 1 ? "true" : "false";
        return TestHttpPeer::Answer{
            200, R"({"wallets":[{"id":"w)" + QByteArray::number(served)
                     + R"(","name":"Cash","currency":"INR","updatedAt":"2026-01-01T00:00:00Z"}],"cursor":")"
                     + QByteArray::number(served * 10) + R"(","hasMore":)" + more + "}"};
    });
    SyncDevice a(peer.baseAddress(), Fixtures::local(2026, 6, 1));
    a.signIn({{"accessToken", "access"}, {"refreshToken", "refresh"}});
    // Sign-in made exactly two requests: the first page and the follow-up.
    ASSERT_EQ(peer.requests().size(), 2);
    const QJsonObject second = QJsonDocument::fromJson(peer.requests()[1].body).object();
    EXPECT_EQ(second["since"].toString(), "10");
    // The follow-up only asks for the next page; it carries no wallets list, so nothing is pushed
    // twice.
    EXPECT_FALSE(second.contains("wallets"));
    EXPECT_EQ(a.store->syncCursor(), QStringLiteral("20"));
    // Both wallets came from the service, and no default wallet was added beside them.
    EXPECT_EQ(a.store->wallets().size(), 2);
}

TEST(SyncServicePeerTest, AnUnreadableRecordFailsTheCycleWithItsText)
{
    TestHttpPeer peer([&](const TestHttpPeer::Request &) {
        // The wallet entry is the number 42, not an object.
        return TestHttpPeer::Answer{200, R"({"wallets":[42],"cursor":"5","hasMore":false})"};
    });
    SyncDevice a(peer.baseAddress(), Fixtures::local(2026, 6, 1));
    a.signIn({{"accessToken", "access"}, {"refreshToken", "refresh"}});
    EXPECT_EQ(a.sync.state(), SyncState::error);
    // The message names the failing entry, wallets[0].
    EXPECT_TRUE(a.sync.lastError()->startsWith("Sync failed: wallets[0]")) << a.sync.lastError()->toStdString();
    // A failed first sync makes no default wallet.
    EXPECT_TRUE(a.store->storedWallets().isEmpty());
}

TEST_F(SyncServiceTest, ABurstOfChangesSyncsOnceAfterTheQuietPeriod)
{
    auto a = device();
    a->signIn(h.signUp("burst@example.com"));
    // Sets a 300 ms quiet period, while the periodic interval keeps its usual value.
    a->sync.setIntervals(300, SyncService::kPeriodMs);
    QSignalSpy spy(&a->sync, &SyncService::changed);
    for (int i = 0; i < 10; ++i)
        a->store->addTransaction(Fixtures::transaction(a->store->activeWalletId(), 100 + i, a->clock.now()));
    // Adding changes emits nothing at once: no sync has started yet.
    EXPECT_EQ(spy.count(), 0);
    // 200 ms is still inside the 300 ms quiet period, so nothing has started.
    QTest::qWait(200);
    EXPECT_EQ(spy.count(), 0);
    // QTRY keeps processing events for up to 5 s. Exactly two change signals show that the ten
    // changes started a single cycle.
    QTRY_COMPARE_WITH_TIMEOUT(a->sync.state() == SyncState::idle && spy.count() == 2, true, 5000);
    EXPECT_FALSE(a->store->hasPendingChanges());
}

} // namespace
