// SPDX-License-Identifier: GPL-3.0-or-later
// A budget set through the Budgets dialog reaches another device of the account by sync.
#include "account/device_headers.h"
#include "api/api_client.h"
#include "await_task.h"
#include "shell_screen.h"
#include "sync/sync_service.h"

#include <algorithm>

namespace {

class BudgetsSync : public ShellScreen
{
};

} // namespace

TEST_F(BudgetsSync, ABudgetSavedInTheDialogReachesASecondDevice)
{
    // Each settle gives the screen time to finish its animations and bindings before the next
    // lookup, so the named items exist and have their final geometry.
    open();
    rig.clickText(QStringLiteral("Budgets"));
    rig.settle(300);
    QQuickItem *section = rig.find(QStringLiteral("budgetsSection"));
    ASSERT_TRUE(section);
    QQuickItem *food = rig.find(QStringLiteral("budgetCard_food"));
    ASSERT_TRUE(food);
    // The food card may lie below the visible part of the section, so it is scrolled into view
    // before the click lands on it.
    rig.reveal(food);
    rig.click(food);
    rig.settle(400);
    // The amount is typed in whole units. The second device is expected to read 450000, that is
    // 4500 × 100 in minor units.
    rig.type(rig.find(QStringLiteral("budgetAmount")), QStringLiteral("4500"));
    rig.click(rig.find(QStringLiteral("budgetSave")));
    rig.settle(300);
    // The wallet id is read here, on the first device, so the budget that arrives on the second
    // device can be matched against it.
    const QString wallet = rig.store->activeWallet()->id;
    ASSERT_EQ(rig.store->storedBudgets().size(), 1) << "the dialog did not save";
    rig.sync->start();
    // The sync has pushed everything once the store reports no pending changes. The wait gives up
    // after 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.store->hasPendingChanges(); }, 20000))
        << "the budget did not reach the service";

    // Another computer of the same account, with a ledger of its own.
    FixedClock clock(rig.clock.now());
    MemoryPreferenceStore prefs;
    MemorySecretStore vault;
    FakeBiometrics biometrics;
    // The store loads from empty in-memory preferences, so it starts with no budgets. Any food
    // budget found below can only have come from the sync service.
    auto store = FinanceStore::load(&prefs, &clock);
    ApiClient client(&rig.network, baseOf(server), DeviceHeaders::provider(prefs));
    AuthStore other(&client, &prefs, &vault, &biometrics);
    // awaitTask blocks until the login finishes, so the SyncService built next starts with the
    // account's credentials in place.
    awaitTask(other.login(QStringLiteral("asha@example.com"), QStringLiteral("password1")));
    SyncService sync(client, *store);
    sync.start();
    // This is a reference into the store's own list. The lambda searches it again on every poll
    // because the sync fills the list in while the test waits. Deleted budgets are skipped so that
    // a removed one never counts as a match.
    const QList<Budget> &budgets = store->storedBudgets();
    const auto foodBudget = [&] {
        return std::find_if(budgets.cbegin(), budgets.cend(),
                            [](const Budget &b) { return b.categoryId == QStringLiteral("food") && !b.deleted; });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return foodBudget() != budgets.cend(); }, 20000));
    const auto budget = foodBudget();
    EXPECT_EQ(budget->monthlyLimitMinor, 450000);
    EXPECT_EQ(budget->walletId, wallet);
    // An empty month means the limit holds for every month rather than for one.
    EXPECT_FALSE(budget->month) << "saved for every month";
}
