// SPDX-License-Identifier: GPL-3.0-or-later
// The writer that the crash tests kill or break. It reports on stdout, one line each:
//   done <k>               commit k is stored (flush() returned true)
//   unsaved <k> <error>    flush() after commit k returned false; saveError() follows
//   calls <k> <n>          matched file calls so far (with the fault shim loaded)
//   calls-total <n>        the same after the store has closed
//
//   prefs_crash_child loop <folder> <records>
//       continues from the stored commit with k+1, k+2, ... until killed
//   prefs_crash_child steps <folder> <records> [lift]
//       in a fresh folder: commit 1, arm the shim, commit 2, commit 3 (lifting the shim's
//       failure first when asked), close
//   prefs_crash_child convert <folder> <records>
//       opens a folder of the earlier format, which converts it, and closes; says
//       "opened" or "open-failed <error>" (arm the shim from the start to break it)
#include "crash_commit.h"

#include "persistence/sqlite_preference_store.h"

#include <QCoreApplication>

#include <dlfcn.h>
#include <stdio.h>

namespace {

void shimControl(const char *name)
{
    if (auto control = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, name)))
        control();
}

long shimCalls()
{
    auto calls = reinterpret_cast<long (*)()>(dlsym(RTLD_DEFAULT, "kovani_fault_calls"));
    return calls ? calls() : 0;
}

void say(const QString &line)
{
    fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    fflush(stdout);
}

bool commitAndFlush(PreferenceStore &store, qint64 k, int records)
{
    // The record list is built on the store's worker thread, as the ledger is.
    store.commit([k, records] { return crashCommit(k, records); });
    const bool saved = store.flush();
    say(saved ? QStringLiteral("done %1").arg(k) : QStringLiteral("unsaved %1 %2").arg(k).arg(store.saveError()));
    return saved;
}

int loop(SqlitePreferenceStore &store, int records)
{
    const qint64 start = readCrashState(store, records).k;
    for (qint64 k = start + 1; k <= start + 1000000; ++k)
        commitAndFlush(store, k, records);
    return 0;
}

int steps(std::unique_ptr<SqlitePreferenceStore> store, int records, bool lift)
{
    if (!commitAndFlush(*store, 1, records))
        return 4;
    shimControl("kovani_fault_arm");
    const bool saved = commitAndFlush(*store, 2, records);
    say(QStringLiteral("calls 2 %1").arg(shimCalls()));
    if (!saved && lift)
        shimControl("kovani_fault_lift");
    commitAndFlush(*store, 3, records);
    say(QStringLiteral("calls 3 %1").arg(shimCalls()));
    store.reset();
    say(QStringLiteral("calls-total %1").arg(shimCalls()));
    shimControl("kovani_fault_disarm");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("prefs_crash_child"));
    const QStringList args = app.arguments();
    if (args.size() < 4 || !QStringList{QStringLiteral("loop"), QStringLiteral("steps"), QStringLiteral("convert")}.contains(args[1])) {
        fputs("usage: prefs_crash_child loop|steps|convert <folder> <records> [lift]\n", stderr);
        return 2;
    }
    const int records = args[3].toInt();
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::open(args[2]);
    if (args[1] == QLatin1String("convert")) {
        say(opened.store ? QStringLiteral("opened") : QStringLiteral("open-failed ") + opened.error);
        opened.store.reset();
        say(QStringLiteral("calls-total %1").arg(shimCalls()));
        return 0;
    }
    if (!opened.store) {
        fprintf(stderr, "open failed: %s\n", qPrintable(opened.error));
        return 3;
    }
    if (args[1] == QLatin1String("loop"))
        return loop(*opened.store, records);
    return steps(std::move(opened.store), records, args.value(4) == QLatin1String("lift"));
}
