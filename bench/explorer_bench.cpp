// SPDX-License-Identifier: GPL-3.0-or-later
// The spending explorer over 100,000 transactions stored in random order: the model's rebuild
// after a ledger change (this year and all time), and one 3D frame of each kind built and
// painted with 25 categories at 1,240 x 420 px.
#include "bench_gui_main.h"
#include "bench_ledger.h"
#include "categories/categories.h"
#include "charts/pooled_paint.h"
#include "explorer/explorer_model.h"
#include "explorer/scene_painter.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The generated ledger, plus spending in 25 categories over the last six months so that every
// kind has 25 categories to draw.
LoadedBenchLedger &ledger()
{
    static LoadedBenchLedger loaded(100'000, true);
    static const bool seeded = [] {
        FinanceStore &store = *loaded.store;
        const QString wallet = store.activeWalletId();
        const QDate today = QDate::currentDate();
        QList<Transaction> extra;
        qsizetype added = 0;
        for (const Category &category : Categories::spending()) {
            if (category.isInvestment || added == 25)
                continue;
            ++added;
            for (int back = 0; back < 6; ++back) {
                const QDate day = QDate(today.year(), today.month(), 1).addMonths(-back);
                Transaction t;
                t.id = newUuid();
                t.walletId = wallet;
                t.type = TransactionType::expense;
                t.amountMinor = 10'000 * (added + back + 1);
                t.currency = QStringLiteral("INR");
                t.categoryId = category.id;
                t.occurredAt = Instant::fromDateTime(day.startOfDay());
                t.createdAt = t.occurredAt;
                t.updatedAt = t.occurredAt;
                extra.append(t);
            }
        }
        store.addTransactions(extra);
        return true;
    }();
    (void)seeded;
    return loaded;
}

void BM_ExplorerRebuild(benchmark::State &state)
{
    ExplorerModel model;
    model.setPeriod(PeriodSelection(ReportPeriod(state.range(0))));
    model.setStore(ledger().store.get());
    for (auto _ : state) {
        Q_EMIT ledger().store->changed();
        benchmark::DoNotOptimize(model.items().size());
    }
    state.counters["categories"] = double(model.chips().size());
}

// The frame paints on a pool thread, as in the app: the wall time is the figure, the CPU time
// counts this thread only.
void BM_Explorer3DFrame(benchmark::State &state)
{
    ExplorerModel model;
    model.setPeriod(PeriodSelection(ReportPeriod::allTime));
    model.setStore(ledger().store.get());
    model.setThreeD(true);
    model.setKind(int(state.range(0)));
    QImage image(1240, 420, QImage::Format_ARGB32_Premultiplied);
    const QFont font(QStringLiteral("Plus Jakarta Sans"));
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const Scene scene = model.scene(1, QColor(15, 23, 42));
        // As the scene item paints it.
        paintOnPoolThread(painter, [&] {
            paintScene(painter, scene, SceneView::inItem(model.yaw(), image.size()), 1, -1, Qt::white, font);
        });
    }
    state.counters["categories"] = double(model.kind() == 2 ? model.series().size() : model.items().size());
}

} // namespace

BENCHMARK(BM_ExplorerRebuild)->Arg(int(ReportPeriod::thisYear))->Arg(int(ReportPeriod::allTime))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Explorer3DFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
