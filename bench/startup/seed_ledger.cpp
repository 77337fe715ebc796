// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a data folder with the benchmarks' generated ledger (one wallet, COUNT transactions,
// all of them already pushed to the account), keeping every other setting (the account's session, the data owner) as it is. Used to
// measure how quickly the program starts on a large ledger.
#include "../bench_ledger.h"
#include "persistence/sqlite_preference_store.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    const int count = args.value(2).toInt(&ok);
    if (args.size() != 3 || !ok || count < 0) {
        err << "usage: seed_ledger DATA_FOLDER COUNT" << Qt::endl;
        return 2;
    }
    auto opened = SqlitePreferenceStore::open(args.at(1));
    if (!opened.store) {
        err << "error: " << opened.error << Qt::endl;
        return 1;
    }
    const BenchLedger ledger(count);
    PreferenceBatch batch;
    ledger.seed([&](QLatin1StringView key, QString value) { batch.set(QString(key), std::move(value)); });
    // As on a computer that has been syncing all along: everything was pushed already.
    batch.set(QString(FinanceKeys::lastPushAt), Instant::fromMilliseconds(1'800'000'000'000).toIsoString());
    opened.store->commit(std::move(batch));
    if (!opened.store->flush()) {
        err << "error: " << opened.store->saveError() << Qt::endl;
        return 1;
    }
    return 0;
}
