// SPDX-License-Identifier: GPL-3.0-or-later
// The Reports page over 100,000 transactions stored in random order (a restored, shuffled
// backup): one rebuild of every card's model and the page's own figures, as after a ledger
// change, for "this year" and for "all time".
#include "analytics/period_selection.h"
#include "bench_ledger.h"
#include "bench_main.h"
#include "features/reports/category_comparison_model.h"
#include "features/reports/reports_page_model.h"
#include "features/reports/spending_calendar_model.h"
#include "features/reports/totals_breakdown_model.h"
#include "features/reports/trends_model.h"

#include <benchmark/benchmark.h>

namespace {

// Three years of records up to the benchmark's clock, so "this year" holds a third of them.
LoadedBenchLedger &ledger()
{
    static LoadedBenchLedger loaded(
        100'000, true, BenchSpan::endingAt(Instant::fromDateTime(QDateTime(QDate(2025, 11, 20), QTime(12, 0))), 3));
    return loaded;
}

void BM_ReportsRebuild(benchmark::State &state)
{
    const PeriodSelection period(ReportPeriod(state.range(0)));
    FinanceStore *store = ledger().store.get();
    ReportsPageModel page;
    TotalsBreakdownModel totals;
    TotalsBreakdownModel categoryTotals;
    categoryTotals.setStartView(TotalsBreakdownModel::Category);
    SpendingCalendarModel calendar;
    CategoryComparisonModel comparison;
    TrendsModel trends;
    ReportCardModel *const models[] = {&page, &totals, &categoryTotals, &calendar, &comparison, &trends};
    for (ReportCardModel *model : models) {
        model->setPeriod(period);
        model->setStore(store);
    }
    calendar.setStartDate(page.calendarDate());
    for (auto _ : state) {
        for (ReportCardModel *model : models)
            model->rebuild();
        benchmark::DoNotOptimize(totals.rows());
    }
    state.counters["rows"] = double(totals.rows().size());
    state.counters["categories"] = double(categoryTotals.rows().size());
}

} // namespace

BENCHMARK(BM_ReportsRebuild)->ArgName("period")->Arg(int(ReportPeriod::thisYear))->Arg(int(ReportPeriod::allTime))->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
