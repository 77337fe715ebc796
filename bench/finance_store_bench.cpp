// SPDX-License-Identifier: GPL-3.0-or-later
// The finance store at 10,000 and 100,000 transactions (and 1,000,000 with
// KOVANI_BENCH_MILLION=1): load, one commit (the part the UI thread waits for, and the
// background write, with the bytes it writes) and the views. The second argument 1 stores
// the transactions in random order, as a restored backup of another program may.
#include "bench_ledger.h"
#include "bench_main.h"
#include "finance/finance_store.h"
#include "persistence/sqlite_preference_store.h"
#include "process_stats.h"

#include <QTemporaryDir>

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

namespace {

const BenchLedger &ledger(int count, bool shuffled = false)
{
    static QHash<std::pair<int, bool>, std::shared_ptr<BenchLedger>> cache;
    auto &slot = cache[{count, shuffled}];
    if (!slot)
        slot = std::make_shared<BenchLedger>(count, shuffled);
    return *slot;
}

// A data folder holding the ledger, opened durably. It is written through the store, as a
// restored backup is.
struct DiskLedger
{
    explicit DiskLedger(int count, bool shuffled = false, const QString &folder = {})
    {
        auto opened = SqlitePreferenceStore::open(folder.isEmpty() ? dir.path() : folder);
        prefs = std::move(opened.store);
        store = FinanceStore::load(prefs.get(), &clock);
        const LedgerDocument doc = ledger(count, shuffled).document();
        store->replaceLedger(doc.wallets, doc.transactions, doc.budgets, doc.goals, doc.activeWallet);
        prefs->flush();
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
    ledger(int(state.range(0))).seed(prefs);
    SystemClock clock;
    for (auto _ : state)
        benchmark::DoNotOptimize(FinanceStore::load(&prefs, &clock));
}

void BM_LoadFromDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    { DiskLedger seeded(int(state.range(0)), state.range(1) != 0, dir.path()); } // closed: all is in the file
    SystemClock clock;
    double before = 0, after = 0;
    for (auto _ : state) {
        before = ProcessStats::residentMiB();
        auto opened = SqlitePreferenceStore::open(dir.path());
        auto store = FinanceStore::load(opened.store.get(), &clock);
        if (store->allTransactions().size() != state.range(0))
            state.SkipWithError("the ledger did not load");
        benchmark::DoNotOptimize(store->transactions().size());
        after = ProcessStats::residentMiB();
    }
    // What the process holds with the ledger open, and what the open ledger added to it.
    state.counters["rss_MiB"] = after;
    state.counters["ledger_MiB"] = after - before;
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
    // previous one.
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
    qint64 written = 0, toStorage = 0;
    for (auto _ : state) {
        state.PauseTiming();
        disk.prefs->flush();
        const qint64 w0 = ProcessStats::bytesWritten(), s0 = ProcessStats::bytesToStorage();
        disk.store->addTransaction(newTransaction(wallet));
        state.ResumeTiming();
        disk.prefs->flush();
        state.PauseTiming();
        written += ProcessStats::bytesWritten() - w0;
        toStorage += ProcessStats::bytesToStorage() - s0;
        state.ResumeTiming();
    }
    // Per added transaction: bytes handed to write calls, and bytes the kernel sends to storage.
    state.counters["written_KiB"] = benchmark::Counter(double(written) / 1024.0, benchmark::Counter::kAvgIterations);
    state.counters["storage_KiB"] = benchmark::Counter(double(toStorage) / 1024.0, benchmark::Counter::kAvgIterations);
}

// The store's own share of a commit, without any preference store behind it.
void BM_AddTransactionStoreOnly(benchmark::State &state)
{
    DiscardingPreferenceStore prefs;
    ledger(int(state.range(0))).seed(prefs);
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
    ledger(int(state.range(0))).seed(prefs);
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
    ledger(int(state.range(0))).seed(prefs);
    SystemClock clock;
    auto store = FinanceStore::load(&prefs, &clock);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->transactions().size());
}

// The sizes measured: 10,000 and 100,000 always, a million on request (it takes minutes).
void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(10'000)->Arg(100'000);
    if (qEnvironmentVariableIntValue("KOVANI_BENCH_MILLION") == 1)
        b->Arg(1'000'000);
}

void loadSizes(benchmark::internal::Benchmark *b)
{
    b->Args({10'000, 0})->Args({100'000, 0})->Args({100'000, 1});
    if (qEnvironmentVariableIntValue("KOVANI_BENCH_MILLION") == 1)
        b->Args({1'000'000, 1});
}

} // namespace

BENCHMARK(BM_LoadDecode)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromDisk)->Apply(loadSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddTransactionUiThread)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(31)->ReportAggregatesOnly(true)->UseManualTime();
BENCHMARK(BM_AddTransactionBackgroundWrite)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AddTransactionStoreOnly)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewsAfterChange)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewsUnchanged)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
