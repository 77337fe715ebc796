// SPDX-License-Identifier: GPL-3.0-or-later
// The finance store at 10,000 and 100,000 transactions: load, one commit (the part the
// UI thread waits for, and the background write) and the views.
#include "bench_ledger.h"
#include "bench_main.h"
#include "finance/finance_store.h"
#include "persistence/sqlite_preference_store.h"

#include <QTemporaryDir>

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

namespace {

const BenchLedger &ledger(int count)
{
    static QHash<int, std::shared_ptr<BenchLedger>> cache;
    auto &slot = cache[count];
    if (!slot)
        slot = std::make_shared<BenchLedger>(count);
    return *slot;
}

// A data folder holding the ledger, opened durably.
struct DiskLedger
{
    explicit DiskLedger(int count, const QString &folder = {})
    {
        auto opened = SqlitePreferenceStore::open(folder.isEmpty() ? dir.path() : folder);
        prefs = std::move(opened.store);
        PreferenceBatch batch;
        ledger(count).seed([&](QLatin1StringView key, QString value) { batch.set(key, std::move(value)); });
        prefs->commit(std::move(batch));
        prefs->flush();
        store = FinanceStore::load(prefs.get(), &clock);
    }

    QTemporaryDir dir;
    SystemClock clock;
    std::unique_ptr<SqlitePreferenceStore> prefs;
    std::unique_ptr<FinanceStore> store;
};

Transaction newTransaction(const QString &walletId)
{
    Transaction t;
    t.id = newUuid();
    t.walletId = walletId;
    t.amountMinor = 12345;
    t.currency = QStringLiteral("INR");
    t.categoryId = QStringLiteral("food");
    t.merchant = QStringLiteral("Cafe");
    t.occurredAt = SystemClock().now();
    return t;
}

void BM_LoadDecode(benchmark::State &state)
{
    DiscardingPreferenceStore prefs;
    ledger(int(state.range(0))).seed([&](QLatin1StringView key, QString value) { prefs.values.insert(key, value); });
    SystemClock clock;
    for (auto _ : state)
        benchmark::DoNotOptimize(FinanceStore::load(&prefs, &clock));
}

void BM_LoadFromDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    { DiskLedger seeded(int(state.range(0)), dir.path()); } // closed: everything is in the file
    SystemClock clock;
    for (auto _ : state) {
        auto opened = SqlitePreferenceStore::open(dir.path());
        auto store = FinanceStore::load(opened.store.get(), &clock);
        if (store->storedTransactions().size() != state.range(0))
            state.SkipWithError("the ledger did not load");
        benchmark::DoNotOptimize(store->transactions().size());
    }
}

// One durable ledger per size, kept across repetitions: every repetition times one commit.
DiskLedger &diskLedger(int count)
{
    static QHash<int, std::shared_ptr<DiskLedger>> cache;
    auto &slot = cache[count];
    if (!slot)
        slot = std::make_shared<DiskLedger>(count);
    return *slot;
}

void BM_AddTransactionUiThread(benchmark::State &state)
{
    DiskLedger &disk = diskLedger(int(state.range(0)));
    const QString wallet = disk.store->activeWalletId();
    // Timed by hand: pausing the benchmark's own timers costs more than the call itself.
    // Commits are spaced as a person makes them, so that the writer has finished with the
    // previous one (freeing a 30 MB text slows the whole process's page faults meanwhile).
    for (auto _ : state) {
        const Transaction t = newTransaction(wallet);
        const auto start = std::chrono::steady_clock::now();
        disk.store->addTransaction(t);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        disk.prefs->flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void BM_AddTransactionBackgroundWrite(benchmark::State &state)
{
    DiskLedger &disk = diskLedger(int(state.range(0)));
    const QString wallet = disk.store->activeWalletId();
    for (auto _ : state) {
        state.PauseTiming();
        disk.store->addTransaction(newTransaction(wallet));
        state.ResumeTiming();
        disk.prefs->flush();
    }
}

// The store's own share of a commit, without any preference store behind it.
void BM_AddTransactionStoreOnly(benchmark::State &state)
{
    DiscardingPreferenceStore prefs;
    ledger(int(state.range(0))).seed([&](QLatin1StringView key, QString value) { prefs.values.insert(key, value); });
    SystemClock clock;
    auto store = FinanceStore::load(&prefs, &clock);
    const QString wallet = store->activeWalletId();
    for (auto _ : state)
        store->addTransaction(newTransaction(wallet));
}

// What a screen pays on its first read after a change: the views are rebuilt.
void BM_ViewsAfterChange(benchmark::State &state)
{
    DiscardingPreferenceStore prefs;
    ledger(int(state.range(0))).seed([&](QLatin1StringView key, QString value) { prefs.values.insert(key, value); });
    SystemClock clock;
    auto store = FinanceStore::load(&prefs, &clock);
    const QString wallet = store->activeWalletId();
    for (auto _ : state) {
        store->setActiveWallet(wallet);
        benchmark::DoNotOptimize(store->transactions().size());
        benchmark::DoNotOptimize(store->allTransactions().size());
        benchmark::DoNotOptimize(store->wallets().size());
    }
}

void BM_ViewsUnchanged(benchmark::State &state)
{
    DiscardingPreferenceStore prefs;
    ledger(int(state.range(0))).seed([&](QLatin1StringView key, QString value) { prefs.values.insert(key, value); });
    SystemClock clock;
    auto store = FinanceStore::load(&prefs, &clock);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->transactions().size());
}

} // namespace

BENCHMARK(BM_LoadDecode)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromDisk)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddTransactionUiThread)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(31)->ReportAggregatesOnly(true)->UseManualTime();
BENCHMARK(BM_AddTransactionBackgroundWrite)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AddTransactionStoreOnly)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewsAfterChange)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewsUnchanged)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
