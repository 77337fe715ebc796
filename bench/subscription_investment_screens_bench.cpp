// SPDX-License-Identifier: GPL-3.0-or-later
// The subscriptions page and the investments overview over 100,000 transactions stored in
// random order: one full rebuild of each screen's model, as after a ledger change.
#include "bench_ledger.h"
#include "bench_main.h"
#include "features/investments/investments_model.h"
#include "features/subscriptions/subscriptions_model.h"
#include "overview_prefs/dismissed_subscriptions.h"

#include <benchmark/benchmark.h>

namespace {

// The generated ledger, plus what these screens look for: a few running subscriptions (one
// of them dismissed) and two years of monthly investments, so both models have rows to make.
LoadedBenchLedger &ledger()
{
    static LoadedBenchLedger *loaded = [] {
        auto *l = new LoadedBenchLedger(100'000, true);
        const QDateTime now = l->clock.now().toLocal();
        QList<Transaction> extra;
        auto add = [&](const char *merchant, const char *category, qint64 amount, QDateTime at) {
            Transaction t;
            t.id = newUuid();
            t.walletId = l->ledger.wallet.id;
            t.type = TransactionType::expense;
            t.amountMinor = amount;
            t.currency = l->ledger.wallet.currency;
            t.categoryId = QString::fromLatin1(category);
            t.merchant = QString::fromLatin1(merchant);
            t.occurredAt = Instant::fromDateTime(at);
            t.createdAt = t.occurredAt;
            t.updatedAt = t.occurredAt;
            extra << t;
        };
        for (int m = 1; m <= 24; ++m) {
            add("Spotify Premium", "subscriptions", 11900, now.addMonths(-m));
            add("Hotstar", "subscriptions", 29900, now.addMonths(-m).addDays(-3));
            add("Cult Gym", "health", 150000, now.addMonths(-m).addDays(-9));
            add("Index fund SIP", "investments", 500000, now.addMonths(-m).addDays(-1));
        }
        l->store->addTransactions(extra);
        return l;
    }();
    return *loaded;
}

void BM_SubscriptionsPage(benchmark::State &state)
{
    DismissedSubscriptions dismissed(nullptr);
    dismissed.dismiss(QStringLiteral("hotstar"));
    SubscriptionsModel model;
    model.setDismissed(&dismissed);
    model.setStore(ledger().store.get());
    for (auto _ : state) {
        model.rebuild();
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["found"] = model.rowCount();
    state.counters["hidden"] = double(model.hidden().size());
}

void BM_InvestmentsOverview(benchmark::State &state)
{
    InvestmentsModel model;
    model.setStore(ledger().store.get());
    for (auto _ : state) {
        model.rebuild();
        benchmark::DoNotOptimize(model.recent());
    }
    state.counters["recent"] = double(model.recent().size());
}

} // namespace

BENCHMARK(BM_SubscriptionsPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvestmentsOverview)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
