// SPDX-License-Identifier: GPL-3.0-or-later
// Kills and breaks a real writer process (prefs_crash_child) at random moments and at every
// file call of a commit, then reopens its folder: the store must always open cleanly with
// exactly one whole commit, and never lose a commit that was reported stored.
#include "crash_commit.h"

#include "persistence/sqlite_preference_store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString ChildPath = QStringLiteral(KOVANI_PREFS_CRASH_CHILD);
const QString ShimPath = QStringLiteral(KOVANI_FAULT_SHIM);
constexpr int ShimExitStatus = 86;

struct ChildRun
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QStringList out;
    QString err;
};

QStringList linesOf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void setEnvironment(QProcess &process, const QList<std::pair<QString, QString>> &variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
}

ChildRun runChild(const QStringList &arguments, const QList<std::pair<QString, QString>> &environment = {})
{
    QProcess process;
    setEnvironment(process, environment);
    process.start(ChildPath, arguments);
    ChildRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("the child did not finish in time");
        return run;
    }
    run.exitCode = process.exitCode();
    run.status = process.exitStatus();
    run.out = linesOf(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The number in the last line that starts with `prefix`, or none.
std::optional<qint64> lastNumberAfter(const QStringList &lines, const QString &prefix)
{
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->startsWith(prefix))
            return it->mid(prefix.size()).section(QLatin1Char(' '), 0, 0).toLongLong();
    }
    return std::nullopt;
}

// Opens the folder as the program would and says which commit it holds.
CrashState reopen(const QString &folder, int records)
{
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::open(folder);
    EXPECT_TRUE(opened.warning.isEmpty()) << opened.warning.toStdString();
    if (!opened.store)
        return {-1, QStringLiteral("could not reopen: ") + opened.error};
    return readCrashState(*opened.store, records);
}

std::string text(const ChildRun &run)
{
    return ("stdout:\n" + run.out.join(QLatin1Char('\n')) + "\nstderr:\n" + run.err).toStdString();
}

TEST(PreferenceCrash, KilledAtRandomMomentsReopensWithOneWholeCommit)
{
    constexpr int Records = 1000; // about 200 KB per commit, so a commit spans many pages
    constexpr int Kills = 25;
    const quint32 seed = qEnvironmentVariableIsSet("KOVANI_CRASH_SEED")
                             ? quint32(qEnvironmentVariableIntValue("KOVANI_CRASH_SEED"))
                             : 20240611u;
    RecordProperty("seed", int(seed));
    QRandomGenerator random(seed);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    qint64 stored = 0;
    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE(QStringLiteral("seed %1, round %2").arg(seed).arg(round).toStdString());
        QProcess child;
        child.start(ChildPath, {QStringLiteral("loop"), dir.path(), QString::number(Records)});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray out;
        if (round == 0) {
            // While a process has the folder, nobody else may open it.
            const QDeadlineTimer deadline(20000);
            while (!out.contains("done ") && !deadline.hasExpired() && child.state() == QProcess::Running) {
                child.waitForReadyRead(100);
                out += child.readAllStandardOutput();
            }
            SqlitePreferenceStore::OpenResult second = SqlitePreferenceStore::open(dir.path());
            EXPECT_FALSE(second.store);
            EXPECT_TRUE(second.error.startsWith(QStringLiteral("Another Kovani process is using the data folder")))
                << second.error.toStdString();
        }
        QThread::msleep(random.bounded(5, 300));
        ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
        child.kill();
        child.waitForFinished();
        out += child.readAllStandardOutput();

        const qint64 done = lastNumberAfter(linesOf(out), QStringLiteral("done ")).value_or(stored);
        const CrashState state = reopen(dir.path(), Records);
        ASSERT_TRUE(state.problem.isEmpty()) << state.problem.toStdString();
        // Everything reported stored is there; at most the one commit in flight is more.
        EXPECT_GE(state.k, done);
        EXPECT_LE(state.k, done + 1);
        stored = state.k;
    }
    EXPECT_GT(stored, Kills) << "the child made too little progress for the test to mean much";
}

struct FaultCase
{
    const char *name;
    const char *mode;  // the shim's mode
    bool persist;      // eio/enospc: every call from the Nth on fails, until lifted
    bool lift;         // the child lifts the failure after it saw it
};

struct StepCalls
{
    long commit2 = 0; // matched calls up to the end of commit 2
    long commit3 = 0; // ... of commit 3
    long total = 0;   // ... after the store closed
};

constexpr int StepRecords = 300; // about 60 KB: a commit spans some 15 pages

// The step runs make the same calls on any file system; in memory, their hundreds of
// syncs cost nothing, which keeps the test short on a busy disk.
std::unique_ptr<QTemporaryDir> stepFolder()
{
    const QDir memory(QStringLiteral("/dev/shm"));
    if (memory.exists() && QFileInfo(memory.path()).isWritable())
        return std::make_unique<QTemporaryDir>(memory.filePath(QStringLiteral("kovani-fault-XXXXXX")));
    return std::make_unique<QTemporaryDir>();
}

// The matched calls of one fault-free run; the same on every run from a fresh folder.
const StepCalls &stepCalls()
{
    static const StepCalls calls = [] {
        const auto dir = stepFolder();
        const ChildRun run = runChild({QStringLiteral("steps"), dir->path(), QString::number(StepRecords)},
                                      {{QStringLiteral("LD_PRELOAD"), ShimPath},
                                       {QStringLiteral("KOVANI_FAULT_DIR"), dir->path()},
                                       {QStringLiteral("KOVANI_FAULT_MODE"), QStringLiteral("count")}});
        EXPECT_EQ(run.exitCode, 0) << text(run);
        EXPECT_TRUE(run.out.contains(QStringLiteral("done 3"))) << text(run);
        return StepCalls{long(lastNumberAfter(run.out, QStringLiteral("calls 2 ")).value_or(0)),
                         long(lastNumberAfter(run.out, QStringLiteral("calls 3 ")).value_or(0)),
                         long(lastNumberAfter(run.out, QStringLiteral("calls-total ")).value_or(0))};
    }();
    return calls;
}

class PreferenceFault : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(PreferenceFault, AtEveryCallOfACommit)
{
    const FaultCase fault = GetParam();
    const bool exits = qstrcmp(fault.mode, "exit") == 0;
    const StepCalls &calls = stepCalls();
    ASSERT_GT(calls.commit2, 0) << "the shim matched no call: is it loaded?";
    ASSERT_GT(calls.commit3, calls.commit2);
    // Crashes and one-off failures are tried at every call up to and including closing;
    // lasting failures at every call of commit 2.
    const long last = fault.persist ? calls.commit2 : calls.total;

    const QRegularExpression faultLine(QStringLiteral("kovani-fault: (\\w+) call (\\d+)"));
    for (long n = 1; n <= last && !HasFailure(); ++n) {
        SCOPED_TRACE(QStringLiteral("fault at matched call %1 of %2").arg(n).arg(last).toStdString());
        const auto dir = stepFolder();
        ASSERT_TRUE(dir->isValid());
        QStringList arguments{QStringLiteral("steps"), dir->path(), QString::number(StepRecords)};
        if (fault.lift)
            arguments.append(QStringLiteral("lift"));
        const ChildRun run = runChild(arguments, {{QStringLiteral("LD_PRELOAD"), ShimPath},
                                                  {QStringLiteral("KOVANI_FAULT_DIR"), dir->path()},
                                                  {QStringLiteral("KOVANI_FAULT_MODE"), QString::fromLatin1(fault.mode)},
                                                  {QStringLiteral("KOVANI_FAULT_AT"), QString::number(n)},
                                                  {QStringLiteral("KOVANI_FAULT_PERSIST"),
                                                   fault.persist ? QStringLiteral("1") : QStringLiteral("0")}});
        const QRegularExpressionMatch hit = faultLine.match(run.err);
        ASSERT_TRUE(hit.hasMatch() && hit.captured(2).toLong() == n) << text(run);
        const QString function = hit.captured(1);
        ASSERT_TRUE(run.out.contains(QStringLiteral("done 1"))) << text(run);

        const CrashState state = reopen(dir->path(), StepRecords);
        ASSERT_TRUE(state.problem.isEmpty()) << state.problem.toStdString() << "\n" << text(run);

        if (exits) {
            EXPECT_EQ(run.status, QProcess::NormalExit);
            EXPECT_EQ(run.exitCode, ShimExitStatus) << text(run);
            if (n <= calls.commit2)
                EXPECT_TRUE(state.k == 1 || state.k == 2) << state.k;
            else if (n <= calls.commit3)
                EXPECT_TRUE(state.k == 2 || state.k == 3) << state.k;
            else
                EXPECT_EQ(state.k, 3); // closing may not lose what flush() reported stored
            continue;
        }

        EXPECT_EQ(run.exitCode, 0) << text(run);
        if (!fault.persist) {
            // One failed call: the retry inside flush() stores the commit; one failing while
            // the store closes loses nothing either.
            EXPECT_TRUE(run.out.contains(QStringLiteral("done 2"))) << text(run);
            EXPECT_TRUE(run.out.contains(QStringLiteral("done 3"))) << text(run);
            EXPECT_EQ(state.k, 3);
            continue;
        }

        const QString prefix = QStringLiteral("unsaved 2 ");
        const auto unsaved = std::find_if(run.out.cbegin(), run.out.cend(),
                                          [&](const QString &line) { return line.startsWith(prefix); });
        ASSERT_NE(unsaved, run.out.cend()) << text(run);
        const QString error = unsaved->mid(prefix.size());
        EXPECT_TRUE(error.startsWith(QStringLiteral("Your latest changes could not be saved on this device: ")))
            << error.toStdString();
        EXPECT_TRUE(error.endsWith(QStringLiteral(". Kovani will keep trying."))) << error.toStdString();
        // The error is that of flush()'s retry, which fails on writing, not syncing.
        const bool full = qstrcmp(fault.mode, "enospc") == 0;
        EXPECT_TRUE(error.contains(full ? QStringLiteral("the disk is full")
                                        : QStringLiteral("the disk could not be read or written")))
            << error.toStdString() << " after " << function.toStdString();

        if (fault.lift) {
            // The next commit stores the latest state, the failed commit merged into it.
            EXPECT_TRUE(run.out.contains(QStringLiteral("done 3"))) << text(run);
            EXPECT_EQ(state.k, 3);
        } else {
            EXPECT_TRUE(lastNumberAfter(run.out, QStringLiteral("unsaved ")) == 3) << text(run);
            // Nothing stored before is damaged. Only when the final sync failed may the
            // failed commit be complete in the log, and then it is found whole.
            if (function == QLatin1String("fdatasync") || function == QLatin1String("fsync"))
                EXPECT_TRUE(state.k == 1 || state.k == 2) << state.k;
            else
                EXPECT_EQ(state.k, 1) << function.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, PreferenceFault,
                         ::testing::Values(FaultCase{"ExitAtCall", "exit", false, false},
                                           FaultCase{"EioOnce", "eio", false, false},
                                           FaultCase{"EnospcOnce", "enospc", false, false},
                                           FaultCase{"EioUntilLifted", "eio", true, true},
                                           FaultCase{"EnospcUntilLifted", "enospc", true, true},
                                           FaultCase{"EioPersisting", "eio", true, false},
                                           FaultCase{"EnospcPersisting", "enospc", true, false}),
                         [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

// --- converting a folder of the earlier format ---

// A fresh folder holding a data file of the earlier format.
std::unique_ptr<QTemporaryDir> legacyFolder(int records, bool inMemory = true)
{
    auto dir = inMemory ? stepFolder() : std::make_unique<QTemporaryDir>();
    QString error;
    EXPECT_TRUE(writeLegacyFolder(dir->path(), records, &error)) << error.toStdString();
    return dir;
}

// Opens the folder as the next start of the program would: it opens cleanly with every
// record and setting of the old file, whatever happened to the conversion before.
void expectConverted(const QString &folder, int records)
{
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::open(folder);
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    EXPECT_TRUE(opened.warning.isEmpty()) << opened.warning.toStdString();
    const QString problem = legacyProblem(*opened.store, records);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
}

constexpr int ConvertRecords = 300;

ChildRun runConversion(const QString &folder, const char *mode, long at = 0, bool persist = false)
{
    return runChild({QStringLiteral("convert"), folder, QString::number(ConvertRecords)},
                    {{QStringLiteral("LD_PRELOAD"), ShimPath},
                     {QStringLiteral("KOVANI_FAULT_DIR"), folder},
                     {QStringLiteral("KOVANI_FAULT_ARMED"), QStringLiteral("1")},
                     {QStringLiteral("KOVANI_FAULT_MODE"), QString::fromLatin1(mode)},
                     {QStringLiteral("KOVANI_FAULT_AT"), QString::number(at)},
                     {QStringLiteral("KOVANI_FAULT_PERSIST"), persist ? QStringLiteral("1") : QStringLiteral("0")}});
}

class ConversionFault : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(ConversionFault, AtEveryCallLeavesTheOldDataToConvertAgain)
{
    const FaultCase fault = GetParam();
    static const long total = [] {
        const auto dir = legacyFolder(ConvertRecords);
        const ChildRun run = runConversion(dir->path(), "count");
        EXPECT_TRUE(run.out.contains(QStringLiteral("opened"))) << text(run);
        return long(lastNumberAfter(run.out, QStringLiteral("calls-total ")).value_or(0));
    }();
    ASSERT_GT(total, 10) << "the shim matched too few calls: is it loaded?";

    const QRegularExpression faultLine(QStringLiteral("kovani-fault: (\\w+) call (\\d+)"));
    for (long n = 1; n <= total && !HasFailure(); ++n) {
        SCOPED_TRACE(QStringLiteral("fault at matched call %1 of %2").arg(n).arg(total).toStdString());
        const auto dir = legacyFolder(ConvertRecords);
        const ChildRun run = runConversion(dir->path(), fault.mode, n, fault.persist);
        const QRegularExpressionMatch hit = faultLine.match(run.err);
        ASSERT_TRUE(hit.hasMatch() && hit.captured(2).toLong() == n) << text(run);
        if (qstrcmp(fault.mode, "exit") == 0) {
            EXPECT_EQ(run.exitCode, ShimExitStatus) << text(run);
        } else {
            EXPECT_EQ(run.exitCode, 0) << text(run);
            // Either the failure did not matter (or was retried), or the open says why it failed.
            const bool opened = run.out.contains(QStringLiteral("opened"));
            const bool explained = !run.out.filter(QRegularExpression(QStringLiteral(
                                                       "^open-failed The (data|preferences) (in|folder) .* (could not|cannot) be"))).isEmpty();
            EXPECT_TRUE(opened || explained) << text(run);
        }
        expectConverted(dir->path(), ConvertRecords);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ConversionFault,
                         ::testing::Values(FaultCase{"ExitAtCall", "exit", false, false},
                                           FaultCase{"EioOnce", "eio", false, false},
                                           FaultCase{"EnospcOnce", "enospc", false, false},
                                           FaultCase{"EioPersisting", "eio", true, false},
                                           FaultCase{"EnospcPersisting", "enospc", true, false}),
                         [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

TEST(ConversionCrash, KilledAtRandomMomentsLeavesTheOldDataToConvertAgain)
{
    constexpr int Records = 20000; // some megabytes: the conversion takes a while
    constexpr int Kills = 10;
    QRandomGenerator random(20250101u);
    for (int round = 0; round < Kills && !::testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE(QStringLiteral("round %1").arg(round).toStdString());
        const auto dir = legacyFolder(Records, false);
        QProcess child;
        child.start(ChildPath, {QStringLiteral("convert"), dir->path(), QString::number(Records)});
        ASSERT_TRUE(child.waitForStarted());
        QThread::msleep(random.bounded(1, 250));
        child.kill();
        child.waitForFinished();
        expectConverted(dir->path(), Records);
    }
}

} // namespace
