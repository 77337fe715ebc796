// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a bank's statement into a ledger of 100,000 transactions stored in random
// order: a CSV download of 100,000 rows and an OFX statement of 10,000 transactions,
// each read, checked row by row against the ledger for duplicates (and against the
// rest of the file for repeats) and added in one batch. The ledger is built afresh,
// outside the timing, for every iteration.
#include "bench_ledger.h"
#include "bench_main.h"
#include "statement_import/statement_import_model.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLedger = 100'000;

const char *const kPayees[] = {"Swiggy",        "Uber",      "Amazon",      "Big Basket", "Netflix", "Landlord",
                               "Airtel",        "Starbucks", "Apollo Pharmacy", "Acme Corp", "Corner Cafe", "Metro"};

QString amountText(qint64 minor)
{
    const qint64 magnitude = std::abs(minor);
    return QStringLiteral("%1%2.%3").arg(minor < 0 ? QStringLiteral("-") : QString()).arg(magnitude / 100).arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

// The ledger every iteration starts from (its records are the same each time).
const BenchLedger &benchLedger()
{
    static const BenchLedger ledger(kLedger, true);
    return ledger;
}

// One statement row: a new purchase, or (every tenth row) one the ledger already has.
struct StatementLine
{
    QDate day;
    qint64 minor; // signed
    QString payee;
};

StatementLine lineOf(int i, QRandomGenerator &rng)
{
    if (i % 10 == 0) {
        const Transaction &t = benchLedger().transactions.at(i % kLedger);
        return {t.occurredAt.toLocal().date(), t.type == TransactionType::income ? t.amountMinor : -t.amountMinor, t.merchant};
    }
    const qint64 minor = qint64(rng.bounded(100, 5'000'000)) * (rng.bounded(10) == 0 ? 1 : -1);
    return {QDate(2016, 1, 1).addDays(rng.bounded(3650)), minor, QLatin1String(kPayees[rng.bounded(12)])};
}

// A bank's CSV download: a header, then date, description, amount.
QByteArray csvStatement(int rows)
{
    QRandomGenerator rng(7);
    QString out = QStringLiteral("Date,Description,Amount\n");
    out.reserve(rows * 40);
    for (int i = 0; i < rows; ++i) {
        const StatementLine line = lineOf(i, rng);
        out += line.day.toString(QStringLiteral("dd/MM/yyyy")) + u',' + line.payee + u',' + amountText(line.minor) + u'\n';
    }
    return out.toUtf8();
}

// An OFX 1.x statement of `rows` transactions with their bank ids.
QByteArray ofxStatement(int rows)
{
    QRandomGenerator rng(11);
    QString out = QStringLiteral("OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS>"
                                 "<CURDEF>INR<BANKTRANLIST>\n");
    for (int i = 0; i < rows; ++i) {
        const StatementLine line = lineOf(i, rng);
        out += QStringLiteral("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>%1120000[-5:EST]<TRNAMT>%2<FITID>%3<NAME>%4<MEMO>Card 4421</STMTTRN>\n")
                   .arg(line.day.toString(QStringLiteral("yyyyMMdd")), amountText(line.minor))
                   .arg(202'500'000'000LL + i)
                   .arg(line.payee);
    }
    out += QStringLiteral("</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n");
    return out.toUtf8();
}

void importInto(benchmark::State &state, const QByteArray &file, bool add)
{
    for (auto _ : state) {
        state.PauseTiming();
        // The same records as benchLedger(), so every tenth row is already recorded.
        auto ledger = std::make_unique<LoadedBenchLedger>(kLedger, true);
        state.ResumeTiming();
        StatementImportModel model(ledger->store.get());
        model.load(StatementFile::read(file));
        if (add)
            benchmark::DoNotOptimize(model.add());
        benchmark::DoNotOptimize(model.rows().size());
        state.PauseTiming();
        ledger.reset();
        state.ResumeTiming();
    }
}

void BM_ImportCsv100k(benchmark::State &state)
{
    importInto(state, csvStatement(100'000), true);
}

void BM_ImportOfx10k(benchmark::State &state)
{
    importInto(state, ofxStatement(10'000), true);
}

// The review alone, as the sheet shows it before anything is added.
void BM_ReviewCsv100k(benchmark::State &state)
{
    importInto(state, csvStatement(100'000), false);
}

// Reading the file alone: decoding, the table, the mapping proposal and the rows.
void BM_ReadCsv100k(benchmark::State &state)
{
    const QByteArray file = csvStatement(100'000);
    for (auto _ : state)
        benchmark::DoNotOptimize(StatementFile::read(file).rows().size());
}

} // namespace

BENCHMARK(BM_ReadCsv100k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportCsv100k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportOfx10k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReviewCsv100k)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
