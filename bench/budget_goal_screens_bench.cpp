// SPDX-License-Identifier: GPL-3.0-or-later
// The budgets month and the goals page over 100,000 transactions stored in random order: the
// rebuild each screen's model does after a ledger change.
#include "bench_ledger.h"
#include "bench_main.h"
#include "features/budgets/budgets_month_model.h"
#include "features/goals/goals_model.h"

#include <benchmark/benchmark.h>

namespace {

// A total, a dozen category budgets (one of them for a single month) and a dozen goals.
LoadedBenchLedger &ledger()
{
    // Built on first call and shared by both benchmarks; the budgets and goals below are added to
    // the same store.
    static LoadedBenchLedger loaded(100'000, true);
    // Runs exactly once, on first call, through static initialisation.
    static const bool seeded = [] {
        FinanceStore &store = *loaded.store;
        const QString wallet = store.activeWalletId();
        const char *const keys[] = {"total", "food", "transport", "online_shopping", "groceries", "subscriptions",
                                    "housing", "bills", "snacks", "health", "shopping", "travel", "fuel"};
        // Only the first key, "total", gets 9,000,000; the limit drops to 500,000 after it, so
        // each later category gets 500,000.
        qint64 limit = 9'000'000;
        for (const char *key : keys) {
            Budget b;
            b.walletId = wallet;
            b.categoryId = QString::fromLatin1(key);
            b.monthlyLimitMinor = limit;
            b.currency = QStringLiteral("INR");
            store.setBudget(b);
            limit = 500'000;
        }
        // A second food budget limited to June 2024, the month BM_BudgetsMonth shows, so that
        // month has a one-off budget as well as the monthly one.
        Budget once;
        once.walletId = wallet;
        once.categoryId = QStringLiteral("food");
        once.monthlyLimitMinor = 800'000;
        once.currency = QStringLiteral("INR");
        once.month = QStringLiteral("2024-06");
        store.setBudget(once);
        for (int i = 0; i < 12; ++i) {
            Goal g;
            g.id = newUuid();
            g.walletId = wallet;
            g.name = QStringLiteral("Goal %1").arg(i);
            // Targets run 1,000,000 to 12,000,000 and savings 0 to 7,700,000, so goal 11 is
            // 7,700,000 of 12,000,000.
            g.targetMinor = 1'000'000 * (i + 1);
            g.savedMinor = 700'000 * i;
            g.currency = QStringLiteral("INR");
            // Eight of the twelve goals (i not a multiple of 3) get a date; i = 1..11 gives months
            // 2..12, all valid.
            if (i % 3)
                g.targetDate = QDate(2027, 1 + i, 1);
            // Icons run 0..9, so goals 10 and 11 reuse icons 0 and 1.
            g.icon = i % 10;
            store.saveGoal(g);
        }
        return true;
    }();
    (void)seeded;
    return loaded;
}

void BM_BudgetsMonth(benchmark::State &state)
{
    BudgetsMonthModel model;
    // The month is set before the store, so attaching the store builds June 2024 directly.
    model.setMonth(QDate(2024, 6, 1));
    model.setStore(ledger().store.get());
    for (auto _ : state) {
        // Each changed signal makes the model rebuild; reading the card count keeps the result
        // from being optimised away.
        Q_EMIT ledger().store->changed();
        benchmark::DoNotOptimize(model.cards().size());
    }
}

void BM_GoalsPage(benchmark::State &state)
{
    GoalsModel model;
    model.setStore(ledger().store.get());
    for (auto _ : state) {
        Q_EMIT ledger().store->changed();
        benchmark::DoNotOptimize(model.count());
    }
}

} // namespace

BENCHMARK(BM_BudgetsMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoalsPage)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
