// SPDX-License-Identifier: GPL-3.0-or-later
// Home over 100,000 transactions stored in random order (a restored, shuffled backup), on the
// last day they span: one rebuild of every figure of the dashboard and of the spending
// explorer it shows, as after a ledger change, for "this month" and "this year".
#include "analytics/period_selection.h"
#include "bench_ledger.h"
#include "bench_main.h"
#include "explorer/explorer_model.h"
#include "features/home/home_model.h"
#include "overview_prefs/dismissed_subscriptions.h"
#include "overview_prefs/glance_prefs.h"

#include <benchmark/benchmark.h>

namespace {

// The shuffled ledger over the three years up to its clock, so that every card has something to count.
LoadedBenchLedger &ledger()
{
    static LoadedBenchLedger loaded(
        100'000, true, BenchSpan::endingAt(Instant::fromDateTime(QDateTime(QDate(2025, 11, 20), QTime(12, 0))), 3));
    return loaded;
}

void BM_HomeRebuild(benchmark::State &state)
{
    const PeriodSelection period(ReportPeriod(state.range(0)));
    FinanceStore *store = ledger().store.get();
    DismissedSubscriptions dismissed(nullptr);
    GlancePrefs tiles(nullptr);
    tiles.setShown(GlanceTile::yesterday, true);
    HomeModel home;
    home.setGlancePrefs(&tiles);
    home.setDismissed(&dismissed);
    home.setPeriod(period);
    home.setStore(store);
    ExplorerModel explorer;
    explorer.setPeriod(period);
    explorer.setStore(store);
    for (auto _ : state) {
        Q_EMIT store->changed(); // both rebuild, as after a change of the ledger
        benchmark::DoNotOptimize(home.hero());
    }
    state.counters["recent"] = double(home.recent().size());
    state.counters["tiles"] = double(home.tiles().size());
}

} // namespace

BENCHMARK(BM_HomeRebuild)->ArgName("period")->Arg(int(ReportPeriod::thisMonth))->Arg(int(ReportPeriod::thisYear))->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
