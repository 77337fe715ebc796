// SPDX-License-Identifier: GPL-3.0-or-later
// What one rebuild of the Home and Reports screens computes, over 100,000 transactions
// spread over ten years in one wallet.
#include "analytics/insights.h"
#include "analytics/investment_summary.h"
#include "analytics/ledger_summary.h"
#include "analytics/monthly_trend.h"
#include "analytics/period_selection.h"
#include "analytics/safe_to_spend.h"
#include "analytics/spending_breakdown.h"
#include "analytics/subscription_detection.h"
#include "bench_ledger.h"
#include "bench_main.h"
#include "finance/finance_store.h"

#include <benchmark/benchmark.h>

namespace {

// Adds a fixed "now" to the loaded ledger, so every run measures the same periods.
struct Fixture : LoadedBenchLedger
{
    explicit Fixture(int count, bool shuffled = false) : LoadedBenchLedger(count, shuffled) {}

    // Near the end of the generated ledger, so every period has data.
    const QDateTime now = QDateTime(QDate(2025, 11, 20), QTime(12, 0), Qt::LocalTime);
};

// Arg -1 stands for 100,000 records stored in random order.
Fixture &fixture(int arg)
{
    // Static, so each argument's ledger is generated and loaded once per process and shared by
    // every benchmark using that argument.
    static QHash<int, std::shared_ptr<Fixture>> cache;
    auto &slot = cache[arg];
    if (!slot)
        slot = arg < 0 ? std::make_shared<Fixture>(100'000, true) : std::make_shared<Fixture>(arg);
    return *slot;
}

void BM_HomeRebuild(benchmark::State &state)
{
    // Setup before the loop, including the fixture's first load, is not timed.
    Fixture &f = fixture(int(state.range(0)));
    const QString currency = f.store->baseCurrency();
    const QDate today = f.now.date();
    for (auto _ : state) {
        // Fetched inside the loop so its cost is counted each iteration; the fixture's load
        // already read it once, so this is the unchanged-view cost.
        const TransactionView view = f.store->transactions();
        benchmark::DoNotOptimize(LedgerSummary::build(currency, PeriodSelection(ReportPeriod::thisMonth).range(f.now), view));
        // The five glance tiles: today, yesterday, this week, this month, this year.
        for (const PeriodRange &range :
             {PeriodRange::forPeriod(ReportPeriod::today, f.now), PeriodRange::days(today.addDays(-1), today.addDays(-1)),
              PeriodRange::forPeriod(ReportPeriod::thisWeek, f.now), PeriodRange::forPeriod(ReportPeriod::thisMonth, f.now),
              PeriodRange::forPeriod(ReportPeriod::thisYear, f.now)})
            benchmark::DoNotOptimize(LedgerSummary::build(currency, range, view));
        benchmark::DoNotOptimize(monthlyTrend(currency, f.now, view, 6));
        // Budgets and the total budget are looked up for today's date on each iteration.
        benchmark::DoNotOptimize(computeSafeToSpend(f.store->budgetsIn(today), f.now, f.store->totalBudgetIn(today), view));
        benchmark::DoNotOptimize(buildInsights(currency, f.now, view));
        benchmark::DoNotOptimize(InvestmentSummary::build(currency, f.now, view));
        benchmark::DoNotOptimize(detectSubscriptions(view, Instant::fromDateTime(f.now)));
    }
}

void BM_ReportsRebuild(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    const QString currency = f.store->baseCurrency();
    // The period ranges are computed once, outside the timed loop.
    const PeriodRange month = PeriodRange::forPeriod(ReportPeriod::thisMonth, f.now);
    const PeriodRange all = PeriodRange::forPeriod(ReportPeriod::allTime, f.now);
    for (auto _ : state) {
        const TransactionView view = f.store->transactions();
        benchmark::DoNotOptimize(monthlyTrend(currency, f.now, view, 12));
        benchmark::DoNotOptimize(bucketTotals(currency, BreakdownBucket::day, month, view));
        // All time is narrowed to the stretch with data first, as the Reports page does.
        const std::optional<PeriodRange> visible = visibleRange(currency, f.now, all, view);
        // When visibleRange finds no data it returns nothing, and the whole all-time range is
        // bucketed instead.
        benchmark::DoNotOptimize(bucketTotals(currency, BreakdownBucket::month, visible.value_or(all), view));
        benchmark::DoNotOptimize(compareCategories(currency, month, view));
        benchmark::DoNotOptimize(weekdaySpend(currency, month, view));
    }
}

// The parts of a Home rebuild, one at a time, to see where the time goes.
template<typename Compute>
void runPart(benchmark::State &state, Compute compute)
{
    // Uses the same fixture cache, so parts and whole rebuilds at 100,000 share one loaded ledger.
    Fixture &f = fixture(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(compute(f, f.store->transactions()));
}

void BM_PartSummary(benchmark::State &state)
{
    runPart(state, [](Fixture &f, const TransactionView &v) {
        // Currency and range are built inside the lambda, so they are timed here, unlike
        // BM_HomeRebuild, which computes the currency before its loop.
        return LedgerSummary::build(f.store->baseCurrency(), PeriodRange::forPeriod(ReportPeriod::thisMonth, f.now), v);
    });
}
void BM_PartTrend6(benchmark::State &state)
{
    runPart(state, [](Fixture &f, const TransactionView &v) { return monthlyTrend(f.store->baseCurrency(), f.now, v, 6); });
}
void BM_PartSafeToSpend(benchmark::State &state)
{
    runPart(state, [](Fixture &f, const TransactionView &v) {
        return computeSafeToSpend(f.store->budgetsIn(f.now.date()), f.now, f.store->totalBudgetIn(f.now.date()), v);
    });
}
void BM_PartInsights(benchmark::State &state)
{
    runPart(state, [](Fixture &f, const TransactionView &v) { return buildInsights(f.store->baseCurrency(), f.now, v); });
}
void BM_PartInvestments(benchmark::State &state)
{
    runPart(state, [](Fixture &f, const TransactionView &v) {
        return InvestmentSummary::build(f.store->baseCurrency(), f.now, v);
    });
}
void BM_PartSubscriptions(benchmark::State &state)
{
    runPart(state, [](Fixture &f, const TransactionView &v) { return detectSubscriptions(v, Instant::fromDateTime(f.now)); });
}

} // namespace

// Each part runs only at 100,000 in time order, for comparison with the matching whole rebuild.
BENCHMARK(BM_PartSummary)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartTrend6)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartSafeToSpend)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartInsights)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartInvestments)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartSubscriptions)->Arg(100'000)->Unit(benchmark::kMillisecond);
// Three fixtures: 10,000 and 100,000 in order, and -1 for 100,000 shuffled.
BENCHMARK(BM_HomeRebuild)->Arg(10'000)->Arg(100'000)->Arg(-1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportsRebuild)->Arg(10'000)->Arg(100'000)->Arg(-1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // runBenchmarks creates the Qt application object before running the benchmarks.
    return runBenchmarks(argc, argv);
}
