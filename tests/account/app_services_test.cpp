// SPDX-License-Identifier: GPL-3.0-or-later
// The wiring of ledger, session and sync: when the ledger is emptied, and that a sign-out
// never drops changes that did not reach the service unless forced.
#include "account_fixture.h"
#include "app_services/app_services.h"
#include "finance/finance_store.h"
#include "ledger_fixtures.h"
#include "sync/sync_service.h"

#include <QTest>

namespace {

class AppServicesTest : public AccountTest
{
protected:
    void SetUp() override { wire(); }
    void wire()
    {
        services.reset();
        sync = std::make_unique<SyncService>(app->client, *store);
        services = std::make_unique<AppServices>(*store, auth(), *sync);
        services->attach();
    }
    void settle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!sync->busy(), 10000);
        network.settle();
    }
    void addExpense(qint64 amount)
    {
        store->addTransaction(Fixtures::transaction(store->activeWalletId(), amount, clock.now()));
    }

    FixedClock clock{server.clock.now()};
    std::unique_ptr<FinanceStore> store = FinanceStore::load(&prefs, &clock);
    std::unique_ptr<SyncService> sync;
    std::unique_ptr<AppServices> services;
};

TEST_F(AppServicesTest, SigningInStartsSyncAndAnotherUsersSignInEmptiesTheLedgerFirst)
{
    account("first@example.com");
    account("second@example.com");
    signIn("first@example.com");
    settle();
    EXPECT_EQ(store->wallets().size(), 1); // the first sync made the default wallet
    addExpense(500);
    settle();

    // The same user signing in again keeps the ledger.
    signIn("first@example.com");
    settle();
    EXPECT_EQ(store->allTransactions().size(), 1);

    // The session ends without the wiring's sign-out (as when it expires), and someone else
    // signs in on this computer: the ledger is emptied before their first sync.
    awaitTask(auth().signOut());
    settle();
    signIn("second@example.com");
    settle();
    EXPECT_EQ(store->allTransactions().size(), 0);
    ASSERT_EQ(store->wallets().size(), 1);
}

TEST_F(AppServicesTest, SignOutKeepsUnsyncedChangesUnlessForced)
{
    account("out@example.com");
    signIn("out@example.com");
    settle();
    server.stop();
    addExpense(900);
    EXPECT_FALSE(awaitTask(services->signOut()));
    EXPECT_EQ(auth().status(), AuthStatus::signedIn);
    EXPECT_EQ(store->allTransactions().size(), 1);

    EXPECT_TRUE(awaitTask(services->signOut(true)));
    EXPECT_EQ(auth().status(), AuthStatus::signedOut);
    EXPECT_TRUE(store->storedWallets().isEmpty());
    EXPECT_FALSE(auth().dataOwner());
    EXPECT_FALSE(sync->running());
}

TEST_F(AppServicesTest, DeletingTheAccountEmptiesTheLedgerOnlyAfterTheServiceConfirmed)
{
    account("gone@example.com");
    signIn("gone@example.com");
    settle();
    addExpense(100);
    EXPECT_THROW(awaitTask(services->deleteAccount(QStringLiteral("not-the-password"))), ApiException);
    EXPECT_EQ(store->allTransactions().size(), 1);
    EXPECT_EQ(auth().status(), AuthStatus::signedIn);

    awaitTask(services->deleteAccount(QStringLiteral("password1")));
    EXPECT_EQ(auth().status(), AuthStatus::signedOut);
    EXPECT_TRUE(store->storedTransactions().isEmpty());
    EXPECT_TRUE(store->storedWallets().isEmpty());
}

} // namespace
