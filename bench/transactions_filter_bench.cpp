// SPDX-License-Identifier: GPL-3.0-or-later
// The transactions list over 100,000 transactions: one pass of the filter after a key press in
// the search field, and the full rebuild after a ledger change.
#include "bench_ledger.h"
#include "bench_main.h"
#include "features/transactions/transactions_model.h"

#include <benchmark/benchmark.h>

namespace {

LoadedBenchLedger &ledger()
{
    static LoadedBenchLedger loaded(100'000);
    return loaded;
}

// Alternates between two searches so that every iteration runs a real pass.
void BM_SearchPass(benchmark::State &state)
{
    TransactionsModel model;
    model.setStore(ledger().store.get());
    const QString queries[] = {QStringLiteral("swig"), QStringLiteral("swigg")};
    int i = 0;
    for (auto _ : state) {
        model.setQuery(queries[i++ % 2]);
        benchmark::DoNotOptimize(model.rowCount());
    }
}

void BM_FullRebuild(benchmark::State &state)
{
    TransactionsModel model;
    model.setStore(ledger().store.get());
    model.setQuery(QStringLiteral("swig"));
    for (auto _ : state) {
        Q_EMIT ledger().store->changed();
        benchmark::DoNotOptimize(model.rowCount());
    }
}

} // namespace

BENCHMARK(BM_SearchPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRebuild)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
