// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the benchmarks' generated ledger (one wallet, COUNT transactions over ten years):
//
//   seed_ledger DATA_FOLDER COUNT [--shuffled]
//       into a data folder, as on a computer that has been syncing all along (everything
//       already pushed), keeping every other setting (the account's session, the data owner)
//   seed_ledger --backup FILE COUNT [--shuffled]
//       as a backup file that `kovani-cli restore` reads
//
// --shuffled stores the transactions in random order instead of the order they happened,
// as a restored backup of another program may. Used to measure start-up and sync at scale.
#include "../bench_ledger.h"
#include "finance/ledger_session.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    const bool shuffled = args.removeAll(QStringLiteral("--shuffled")) > 0;
    const bool backup = args.removeAll(QStringLiteral("--backup")) > 0;
    bool ok = false;
    const int count = args.value(2).toInt(&ok);
    if (args.size() != 3 || !ok || count < 0) {
        err << "usage: seed_ledger DATA_FOLDER COUNT [--shuffled]\n"
               "       seed_ledger --backup FILE COUNT [--shuffled]"
            << Qt::endl;
        return 2;
    }
    const BenchLedger ledger(count, shuffled);
    if (backup) {
        QSaveFile file(args.at(1));
        if (!file.open(QIODevice::WriteOnly) || file.write(ledger.document().toJsonText().toUtf8()) < 0
            || !file.commit()) {
            err << "error: " << file.errorString() << Qt::endl;
            return 1;
        }
        return 0;
    }
    SystemClock clock;
    LedgerSession session(args.at(1), &clock);
    if (!session.store()) {
        err << "error: " << session.error() << Qt::endl;
        return 1;
    }
    const LedgerDocument doc = ledger.document();
    session.store()->replaceLedger(doc.wallets, doc.transactions, doc.budgets, doc.goals, doc.activeWallet);
    // As on a computer that has been syncing all along: everything was pushed already.
    session.store()->markPushed(Instant::fromMilliseconds(1'800'000'000'000));
    if (!session.save()) {
        err << "error: " << session.error() << Qt::endl;
        return 1;
    }
    return 0;
}
