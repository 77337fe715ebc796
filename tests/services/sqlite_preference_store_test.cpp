// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/data_folder.h"
#include "persistence/sqlite_connection.h"
#include "persistence/sqlite_preference_store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <limits>
#include <mutex>

namespace {

// Renders an optional value as a tag and its text, so a failing EXPECT_EQ names both kind and
// value. The tag keeps the text "42" apart from the integer 42, and the text "true" apart from the
// boolean.
std::string show(const std::optional<PreferenceValue> &value)
{
    if (!value)
        return "<missing>";
    struct Shower
    {
        std::string operator()(const QString &t) const { return "text:" + t.toStdString(); }
        std::string operator()(bool b) const { return b ? "bool:true" : "bool:false"; }
        std::string operator()(qint64 n) const { return "int:" + std::to_string(n); }
        std::string operator()(const QStringList &l) const
        {
            // Lists print as compact JSON, so an empty list ([]) and a list of one empty string
            // ([""]) print differently.
            return "list:" + QJsonDocument(QJsonArray::fromStringList(l)).toJson(QJsonDocument::Compact).toStdString();
        }
    };
    return std::visit(Shower{}, *value);
}

// Any error or warning fails the current test without stopping it. Callers still ASSERT on the
// returned pointer, which is null when the open failed.
std::unique_ptr<SqlitePreferenceStore> openStore(const QString &folder)
{
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::open(folder);
    EXPECT_TRUE(opened.error.isEmpty()) << opened.error.toStdString();
    EXPECT_TRUE(opened.warning.isEmpty()) << opened.warning.toStdString();
    return std::move(opened.store);
}

// Polls for up to ten seconds and returns false on timeout. Each pass processes this thread's
// events, so work posted to its event loop, such as queued signals, can run while the test waits.
bool waitFor(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

// A second connection to the store's file, as another tool would have: it sees only what
// is committed, and can install a trigger that makes the store's writes fail.
class SideConnection
{
public:
    // Opens the same file read-write through its own connection, so it can read the tables and
    // create or drop triggers independently of the store.
    explicit SideConnection(const QString &filePath)
    {
        const auto error = m_db.open(filePath, SqliteConnection::Mode::readWrite);
        EXPECT_FALSE(error) << error->message.toStdString();
    }

    void exec(const QString &sql)
    {
        // Any SQL error fails the test but does not stop it.
        const auto error = m_db.exec(sql.toUtf8().constData());
        EXPECT_FALSE(error) << error->message.toStdString();
    }

    // The stored texts by key.
    QMap<QString, QString> rows() { return pairs("SELECT key, value FROM prefs"); }
    // The stored rows of a list: position and text.
    QMap<QString, QString> records(const QString &list)
    {
        // Positions come back as text, so the map orders them as strings. The list name is placed
        // into the statement as given.
        return pairs(QStringLiteral("SELECT position, body FROM records WHERE list = '%1'").arg(list).toUtf8());
    }

private:
    // Runs a two-column query and maps the first column to the second; a repeated key keeps its
    // last row. The isValid() check means a failed prepare yields an empty map instead of
    // stepping, and an error from prepare or step fails the test.
    QMap<QString, QString> pairs(const QByteArray &sql)
    {
        std::optional<SqliteError> error;
        SqliteStatement query = m_db.prepare(sql.constData(), &error);
        QMap<QString, QString> result;
        while (query.isValid() && query.step())
            result.insert(query.text(0), query.text(1));
        EXPECT_FALSE(error || query.error());
        return result;
    }

    SqliteConnection m_db;
};

// Installs a Qt message handler for its lifetime, collects the text of every message logged, and
// puts back the previous handler when destroyed. The storage is static because the handler is a
// plain function with no context, and the mutex lets messages arrive from any thread.
class MessageCapture
{
public:
    MessageCapture()
    {
        {
            std::lock_guard lock(s_mutex);
            // Clears lines left by an earlier capture, since the list is shared by all instances.
            s_lines.clear();
        }
        s_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture() { qInstallMessageHandler(s_previous); }

    [[nodiscard]] QStringList lines() const
    {
        std::lock_guard lock(s_mutex);
        return s_lines;
    }

private:
    // Does not forward to the previous handler, so captured messages are not printed while the
    // capture lives.
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        std::lock_guard lock(s_mutex);
        s_lines.append(message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
};

// Each test gets its own temporary folder, which QTemporaryDir removes again when the fixture is
// destroyed.
class SqlitePreferenceStoreTest : public ::testing::Test
{
protected:
    [[nodiscard]] QString folder() const { return m_dir.path(); }
    [[nodiscard]] QString filePath() const { return m_dir.filePath(QLatin1String(SqlitePreferenceStore::FileName)); }

private:
    QTemporaryDir m_dir;
};

// Builds a batch in the given order; a nullopt value turns into a removal of that key.
PreferenceBatch batchOf(std::initializer_list<std::pair<const char *, std::optional<PreferenceValue>>> writes)
{
    PreferenceBatch batch;
    for (const auto &[key, value] : writes) {
        if (value)
            batch.set(QString::fromUtf8(key), *value);
        else
            batch.remove(QString::fromUtf8(key));
    }
    return batch;
}

TEST_F(SqlitePreferenceStoreTest, EveryKindOfValueAndRemovalsSurviveReopening)
{
    // Each case is a value that could be read back as the wrong kind, or changed, if the store
    // kept only its text: numeric- and boolean-looking text, the extremes of qint64, Unicode,
    // quotes and SQL-like text, and empty lists.
    const QList<std::pair<QString, PreferenceValue>> cases = {
        {QStringLiteral("text"), QStringLiteral("plain")},
        {QStringLiteral("text.empty"), QString()},
        {QStringLiteral("text.unicode"), QStringLiteral("₹ 1,234 — naïve 😀")},
        {QStringLiteral("text.quotes"), QStringLiteral("line1\nline2 \"quoted\" 'single' \\ ; DROP TABLE prefs")},
        {QStringLiteral("text.looks.like.int"), QStringLiteral("42")},
        {QStringLiteral("text.looks.like.bool"), QStringLiteral("true")},
        {QStringLiteral("bool.true"), true},
        {QStringLiteral("bool.false"), false},
        {QStringLiteral("int.zero"), qint64(0)},
        {QStringLiteral("int.negative"), qint64(-17)},
        {QStringLiteral("int.max"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("int.min"), std::numeric_limits<qint64>::min()},
        {QStringLiteral("list.empty"), QStringList()},
        {QStringLiteral("list.one.empty"), QStringList{QString()}},
        {QStringLiteral("list.mixed"), QStringList{QStringLiteral("a"), QStringLiteral("b,\"c\"]"), QStringLiteral("ü 😀")}},
    };
    {
        auto store = openStore(folder());
        ASSERT_TRUE(store);
        PreferenceBatch batch;
        for (const auto &[key, value] : cases)
            batch.set(key, value);
        // Written here and then changed by the next commit, so the reopened store must show only
        // the later state: "gone" removed, and "replaced" turned from an integer into a list.
        batch.set(QStringLiteral("gone"), QStringLiteral("soon"));
        batch.set(QStringLiteral("replaced"), qint64(1));
        store->commit(batch);
        store->commit(batchOf({{"gone", std::nullopt}, {"replaced", QStringList{QStringLiteral("now a list")}}}));
        // The store is destroyed at the end of the scope, before the same folder is opened again.
        EXPECT_TRUE(store->flush());
    }
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    for (const auto &[key, value] : cases)
        EXPECT_EQ(show(store->value(key)), show(value)) << key.toStdString();
    EXPECT_EQ(show(store->value(QStringLiteral("gone"))), "<missing>");
    EXPECT_EQ(show(store->value(QStringLiteral("replaced"))), R"(list:["now a list"])");
}

TEST_F(SqlitePreferenceStoreTest, BuildersRunInCommitOrderOnOneWorkerThread)
{
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    QList<int> order;
    QSet<QThread *> threads;
    constexpr int Commits = 200;
    for (int i = 1; i <= Commits; ++i) {
        // The builders touch order and threads without a lock; the test reads them only after
        // flush() has returned.
        store->commit([&order, &threads, i] {
            order.append(i);
            threads.insert(QThread::currentThread());
            PreferenceBatch batch;
            batch.set(QStringLiteral("counter"), qint64(i));
            // Even commits set "even" and odd ones remove it. The 200th commit is even, so "even"
            // ends as "200".
            if (i % 2 == 0)
                batch.set(QStringLiteral("even"), QString::number(i));
            else
                batch.remove(QStringLiteral("even"));
            return batch;
        });
    }
    // Reads see every commit handed over, without a flush.
    EXPECT_EQ(store->integer(QStringLiteral("counter")), Commits);
    EXPECT_TRUE(store->flush());

    QList<int> expected;
    for (int i = 1; i <= Commits; ++i)
        expected.append(i);
    EXPECT_EQ(order, expected);
    // Exactly one thread ran all 200 builders, and it is not the test thread.
    ASSERT_EQ(threads.size(), 1);
    EXPECT_NE(*threads.begin(), QThread::currentThread());

    // The first store is closed before reopening, because a second open while it lives is refused.
    store.reset();
    store = openStore(folder());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->integer(QStringLiteral("counter")), Commits);
    EXPECT_EQ(store->text(QStringLiteral("even")), QString::number(Commits));
}

TEST_F(SqlitePreferenceStoreTest, CommitReturnsBeforeItsBuilderRuns)
{
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    std::promise<void> release;
    // The shared future holds the builder until the test releases it, so commit() can be shown to
    // return while its builder is still blocked.
    std::shared_future<void> gate = release.get_future().share();
    std::atomic<bool> built = false;
    store->commit([gate, &built] {
        gate.wait();
        built = true;
        return batchOf({{"k", QStringLiteral("v")}});
    });
    EXPECT_FALSE(built);
    release.set_value();
    // text() can only give "v" once the builder has produced its batch, so this read waits for the
    // pending builder; afterwards built is true.
    EXPECT_EQ(store->text(QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_TRUE(built);
}

TEST_F(SqlitePreferenceStoreTest, FailedCommitStoresNothingAndIsRetriedWithLaterCommits)
{
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    store->commit(batchOf({{"a", qint64(1)}, {"b", QStringLiteral("keep")}}));
    ASSERT_TRUE(store->flush());

    QList<QThread *> signalThreads;
    QStringList reported;
    // The store is the context object. Each emission records its thread and the error text at that
    // moment, to check later that signals arrive on the store's thread.
    QObject::connect(store.get(), &PreferenceStore::saveErrorChanged, store.get(), [&] {
        signalThreads.append(QThread::currentThread());
        reported.append(store->saveError());
    });
    SideConnection side(filePath());
    // Created by the other connection, the trigger aborts any insert of the key poison, which
    // rolls back the store's whole transaction.
    side.exec(QStringLiteral("CREATE TRIGGER reject BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
                             "BEGIN SELECT RAISE(ABORT, 'simulated write failure'); END"));
    // What the file keeps while writes fail. Values are stored as text, so the integer 1 reads as
    // "1".
    const QMap<QString, QString> before{{QStringLiteral("a"), QStringLiteral("1")},
                                        {QStringLiteral("b"), QStringLiteral("keep")}};

    // "a" is written before "poison" fails in the same transaction: it must not stay.
    store->commit(batchOf({{"a", qint64(2)}, {"c", QStringLiteral("new")}, {"poison", QStringLiteral("x")}}));
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->saveError(), QStringLiteral("Your latest changes could not be saved on this device: simulated "
                                                 "write failure. Kovani will keep trying."));
    EXPECT_EQ(store->integer(QStringLiteral("a")), 2); // the in-memory state stays the latest
    EXPECT_EQ(side.rows(), before);

    // Changes that failed are stored together with later ones, so this commit is blocked by the
    // same poison insert, and nothing of either commit reaches the file.
    store->commit(batchOf({{"b", std::nullopt}, {"d", true}}));
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(side.rows(), before);

    // Once the cause is gone, the next commit stores everything, without a flush.
    side.exec(QStringLiteral("DROP TRIGGER reject"));
    store->commit(batchOf({{"e", qint64(5)}}));
    // The write runs off the test thread, so the test polls until the error clears.
    ASSERT_TRUE(waitFor([&] { return store->saveError().isEmpty(); }));
    // The merged result: "b" removed, the boolean stored as "true", and every value from the
    // failed commits present.
    const QMap<QString, QString> after{{QStringLiteral("a"), QStringLiteral("2")},
                                       {QStringLiteral("c"), QStringLiteral("new")},
                                       {QStringLiteral("poison"), QStringLiteral("x")},
                                       {QStringLiteral("d"), QStringLiteral("true")},
                                       {QStringLiteral("e"), QStringLiteral("5")}};
    EXPECT_EQ(side.rows(), after);
    EXPECT_TRUE(store->flush());

    // The first report carries the failure and the last is empty after recovery.
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_FALSE(reported.first().isEmpty());
    EXPECT_TRUE(reported.last().isEmpty());
    for (QThread *thread : std::as_const(signalThreads))
        EXPECT_EQ(thread, store->thread());
}

TEST_F(SqlitePreferenceStoreTest, FlushRetriesWhatFailedBefore)
{
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    SideConnection side(filePath());
    side.exec(QStringLiteral("CREATE TRIGGER reject BEFORE INSERT ON prefs "
                             "BEGIN SELECT RAISE(ABORT, 'simulated write failure'); END"));
    // The trigger here rejects every insert into prefs, not just one key.
    store->commit(batchOf({{"a", qint64(1)}}));
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(store->saveError().isEmpty());
    side.exec(QStringLiteral("DROP TRIGGER reject"));
    // No new commit is made: flush() alone stores what failed before, once the trigger is gone.
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(store->saveError().isEmpty());
    EXPECT_EQ(side.rows().value(QStringLiteral("a")), QStringLiteral("1"));
}

TEST_F(SqlitePreferenceStoreTest, ValuesThatDidNotChangeAreNotWrittenAgain)
{
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    // A 100,000-character value that the guard trigger below rejects whenever it is written again.
    const QString ledger(100000, QLatin1Char('x'));
    store->commit(batchOf({{"ledger", ledger}, {"theme", QStringLiteral("light")}, {"cursor", QStringLiteral("c1")}}));
    ASSERT_TRUE(store->flush());

    // Any write of "ledger" would now fail the whole commit.
    SideConnection side(filePath());
    side.exec(QStringLiteral("CREATE TRIGGER guard BEFORE INSERT ON prefs WHEN NEW.key = 'ledger' "
                             "BEGIN SELECT RAISE(ABORT, 'ledger rewritten'); END"));
    // The ledger value is unchanged, the theme changes and the cursor is removed. The flush
    // succeeds, so an unchanged value is skipped while a change and a removal are still written.
    store->commit(batchOf({{"ledger", ledger}, {"theme", QStringLiteral("dark")}, {"cursor", std::nullopt}}));
    EXPECT_TRUE(store->flush()) << store->saveError().toStdString();
    EXPECT_EQ(side.rows().value(QStringLiteral("theme")), QStringLiteral("dark"));
    EXPECT_FALSE(side.rows().contains(QStringLiteral("cursor")));

    // Changing only the first character makes the value differ, so it is written and the guard
    // fails the commit.
    store->commit(batchOf({{"ledger", QString(ledger).replace(0, 1, QLatin1Char('y'))}}));
    EXPECT_FALSE(store->flush());
}

TEST_F(SqlitePreferenceStoreTest, LargeValuesRoundTrip)
{
    // A ledger of 100,000 records kept as one JSON text, about 20 MB.
    constexpr int Records = 100000;
    QJsonArray records;
    for (int i = 0; i < Records; ++i) {
        records.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("tx-%1").arg(i)},
                                   {QStringLiteral("amountMinor"), i * 7},
                                   {QStringLiteral("note"), QStringLiteral("Groceries at the corner shop №%1, paid by card").arg(i)},
                                   {QStringLiteral("occurredAt"), QStringLiteral("2024-03-01T10:00:00.000Z")}});
    }
    // Built once as compact JSON text; the builder below copies it.
    const QString ledger = QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Compact));
    QStringList ids;
    for (int i = 0; i < 10000; ++i)
        ids.append(QStringLiteral("id-%1").arg(i));
    {
        auto store = openStore(folder());
        ASSERT_TRUE(store);
        // Captured by value: the builder runs later on the store's worker, and a copy does not
        // depend on the test's locals.
        store->commit([ledger, ids] { return batchOf({{"kovani.transactions.v2", ledger}, {"ids", ids}}); });
        EXPECT_TRUE(store->flush());
    }
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    const std::optional<QString> loaded = store->text(QStringLiteral("kovani.transactions.v2"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), ledger.size());
    // Compared with == inside EXPECT_TRUE, so a failure does not print a 20 MB string.
    EXPECT_TRUE(*loaded == ledger);
    EXPECT_EQ(QJsonDocument::fromJson(loaded->toUtf8()).array().size(), Records);
    EXPECT_EQ(store->textList(QStringLiteral("ids")), ids);
}

TEST_F(SqlitePreferenceStoreTest, PendingCommitsAreWrittenWhenTheStoreCloses)
{
    {
        auto store = openStore(folder());
        ASSERT_TRUE(store);
        // Each builder sleeps 2 ms, so most are still queued when the store is destroyed at the
        // end of the scope. Reading 30 after reopening shows that destruction writes them all.
        for (int i = 1; i <= 30; ++i) {
            store->commit([i] {
                QThread::msleep(2);
                return batchOf({{"counter", qint64(i)}});
            });
        }
    }
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->integer(QStringLiteral("counter")), 30);
}

TEST_F(SqlitePreferenceStoreTest, SecondOpenerIsRefusedAndWritesNothing)
{
    auto first = openStore(folder());
    ASSERT_TRUE(first);
    first->commit(batchOf({{"owner", QStringLiteral("first")}}));
    ASSERT_TRUE(first->flush());

    // A second open while the first store lives is refused, and the message names the folder with
    // native separators.
    SqlitePreferenceStore::OpenResult second = SqlitePreferenceStore::open(folder());
    EXPECT_FALSE(second.store);
    EXPECT_EQ(second.error, QStringLiteral("Another Kovani process is using the data folder %1. Close it and try again.")
                                .arg(QDir::toNativeSeparators(folder())));

    // The first store keeps working after the refused open, and reopening shows that the refused
    // attempt wrote nothing over its value.
    first->commit(batchOf({{"owner", QStringLiteral("still first")}}));
    EXPECT_TRUE(first->flush());
    first.reset();
    auto reopened = openStore(folder());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->text(QStringLiteral("owner")), QStringLiteral("still first"));
}

TEST_F(SqlitePreferenceStoreTest, LockLeftWithoutOwnerByAKilledProcessIsTakenOver)
{
    // What a process killed between creating its lock file and writing its id leaves.
    QFile lockFile(QDir(folder()).filePath(QLatin1String(SqlitePreferenceStore::LockFileName)));
    ASSERT_TRUE(lockFile.open(QIODevice::WriteOnly));
    lockFile.close();
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    // ...while a lock that a running process holds is still respected.
    EXPECT_FALSE(SqlitePreferenceStore::open(folder()).store);
}

// A named way of damaging the database file before the test opens it; the name also becomes the
// test's suffix.
struct Damage
{
    const char *name;
    void (*apply)(const QString &filePath);
};

class DamagedFileTest : public SqlitePreferenceStoreTest, public ::testing::WithParamInterface<Damage>
{
};

TEST_P(DamagedFileTest, IsKeptAsideAndAFreshFileIsUsed)
{
    // The damaged bytes are read first, to compare with the copy the store keeps aside.
    GetParam().apply(filePath());
    QFile original(filePath());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray damagedBytes = original.readAll();
    original.close();

    // Installed before open() so that the log line about the damage is captured.
    MessageCapture messages;
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::open(folder());
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    EXPECT_TRUE(opened.error.isEmpty());

    // Copies kept aside are named after the database file plus ".damaged-"; companion -wal and
    // -shm files are filtered out, so exactly one main copy should remain.
    QStringList kept = QDir(folder()).entryList({QLatin1String(SqlitePreferenceStore::FileName) + QStringLiteral(".damaged-*")},
                                                QDir::Files);
    kept.removeIf([](const QString &name) { return name.endsWith(u"-wal") || name.endsWith(u"-shm"); });
    ASSERT_EQ(kept.size(), 1) << kept.join(QLatin1Char(' ')).toStdString();
    // The warning names the kept copy's full path with native separators.
    EXPECT_TRUE(opened.warning.contains(QDir::toNativeSeparators(QDir(folder()).filePath(kept.first()))))
        << opened.warning.toStdString();
    QFile keptFile(QDir(folder()).filePath(kept.first()));
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(keptFile.readAll() == damagedBytes);

    // Exactly one captured line mentions the damage, and it carries the "Preferences: " prefix.
    const QStringList lines = messages.lines().filter(QStringLiteral("damaged"));
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Preferences: "))) << lines.first().toStdString();

    // The fresh file holds nothing, even in the CorruptPage case where "a" was 1; it accepts
    // writes, and they survive a reopen.
    EXPECT_FALSE(opened.store->value(QStringLiteral("a")));
    opened.store->commit(batchOf({{"a", qint64(3)}}));
    EXPECT_TRUE(opened.store->flush());
    opened.store.reset();
    auto reopened = openStore(folder());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->integer(QStringLiteral("a")), 3);
}

// Writes 10,000 bytes of repeating lowercase letters, which SQLite cannot open as a database.
void writeGarbage(const QString &filePath)
{
    QFile file(filePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes;
    for (int i = 0; i < 10000; ++i)
        bytes.append(char('a' + i % 26));
    file.write(bytes);
}

// Builds a real store holding a small integer and a 5000-character text, then overwrites 64 bytes
// at offset 4096 with 0x7f. With 4096-byte pages, that offset is the start of page 2.
void corruptTablePage(const QString &filePath)
{
    {
        auto store = openStore(QFileInfo(filePath).absolutePath());
        ASSERT_TRUE(store);
        store->commit(batchOf({{"a", qint64(1)}, {"b", QString(5000, QLatin1Char('x'))}}));
        ASSERT_TRUE(store->flush());
    }
    // Closing checkpointed everything into the main file; page 2 is the table's root.
    QFile file(filePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Makes sure the file reaches well past the overwritten range, so the write damages existing
    // content rather than extending the file.
    ASSERT_GT(file.size(), 3 * 4096);
    file.seek(4096);
    file.write(QByteArray(64, '\x7f'));
}

// The test names come from each Damage's name: Garbage and CorruptPage.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedFileTest,
                         ::testing::Values(Damage{"Garbage", &writeGarbage}, Damage{"CorruptPage", &corruptTablePage}),
                         [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.name); });

TEST_F(SqlitePreferenceStoreTest, UnreadableRowIsSkippedAndTheRestLoads)
{
    {
        auto store = openStore(folder());
        ASSERT_TRUE(store);
        store->commit(batchOf({{"good", qint64(1)}}));
        ASSERT_TRUE(store->flush());
        SideConnection side(filePath());
        // Three rows written behind the store's back whose kind does not match their value, or
        // whose kind is unknown, as their keys tell.
        side.exec(QStringLiteral("INSERT INTO prefs(key, kind, value) VALUES('bad.int', 2, 'abc'), "
                                 "('bad.list', 3, '{'), ('bad.kind', 99, 'x')"));
    }
    MessageCapture messages;
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->integer(QStringLiteral("good")), 1);
    EXPECT_FALSE(store->value(QStringLiteral("bad.int")));
    EXPECT_FALSE(store->value(QStringLiteral("bad.list")));
    EXPECT_FALSE(store->value(QStringLiteral("bad.kind")));
    // Each skipped row logs one line with the "Preferences: " prefix, and the good row still
    // loads.
    EXPECT_EQ(messages.lines().filter(QStringLiteral("Preferences: ")).size(), 3);
}

// The rows of a list as the store reads them back.
QList<std::pair<qint64, QByteArray>> rowsOf(const PreferenceStore &store, const QString &list)
{
    QList<std::pair<qint64, QByteArray>> rows;
    QString error;
    // The text is a view that is only valid during the callback, so it is copied with
    // toByteArray(). A false return fails the test with the reported error.
    EXPECT_TRUE(store.readRows(list, [&](qint64 position, QByteArrayView text) { rows.append({position, text.toByteArray()}); },
                               &error))
        << error.toStdString();
    return rows;
}

using Rows = QList<std::pair<qint64, QByteArray>>;

TEST_F(SqlitePreferenceStoreTest, RowsSurviveReopeningInPositionOrder)
{
    const QString a = QStringLiteral("a.v1"), b = QStringLiteral("b.v1");
    {
        auto store = openStore(folder());
        ASSERT_TRUE(store);
        PreferenceBatch first;
        // Written out of order on purpose; reads come back sorted by position.
        first.setRow(a, 3, R"({"n":3,"text":"₹ \"three\""})");
        first.setRow(a, 1, "{}");
        first.setRow(a, 2, R"({"n":2})");
        first.setRow(b, 1, R"({"b":1})");
        store->commit(first);
        PreferenceBatch second;
        second.setRow(a, 1, R"({"n":1})"); // replaced in place
        second.removeRow(a, 2);
        second.setRow(a, 4, R"({"n":4})");
        // Clearing b removes its row 1 before row 7 is set in the same batch, so only 7 remains.
        second.clearRows(b);
        second.setRow(b, 7, R"({"b":7})");
        // Setting a row aside takes its stored text out of normal reads and into rowsSetAside(),
        // with the reason given.
        second.setRowAside(a, 3, QStringLiteral("unreadable"));
        store->commit(second);
        EXPECT_TRUE(store->flush());
    }
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    EXPECT_EQ(rowsOf(*store, a), (Rows{{1, R"({"n":1})"}, {4, R"({"n":4})"}}));
    EXPECT_EQ(rowsOf(*store, b), (Rows{{7, R"({"b":7})"}}));
    // A list that was never written reads as empty, without an error.
    EXPECT_TRUE(rowsOf(*store, QStringLiteral("none")).isEmpty());
    const QList<AsideRow> aside = store->rowsSetAside();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(aside.first().list, a);
    EXPECT_EQ(aside.first().position, 3);
    EXPECT_EQ(aside.first().text, QByteArray(R"({"n":3,"text":"₹ \"three\""})"));
    EXPECT_EQ(aside.first().reason, QStringLiteral("unreadable"));
}

TEST_F(SqlitePreferenceStoreTest, RowsNotStoredYetAreReadWithTheStoredOnes)
{
    const QString list = QStringLiteral("list.v1");
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    PreferenceBatch stored;
    // Positions 1 to 4, each holding its own number as text.
    for (qint64 p = 1; p <= 4; ++p)
        stored.setRow(list, p, QByteArray::number(p));
    store->commit(stored);
    ASSERT_TRUE(store->flush());

    SideConnection side(filePath());
    // Rejects every insert into records, so any commit that sets a row fails.
    side.exec(QStringLiteral("CREATE TRIGGER reject BEFORE INSERT ON records "
                             "BEGIN SELECT RAISE(ABORT, 'simulated write failure'); END"));
    PreferenceBatch failing;
    failing.setRow(list, 2, "two");
    failing.removeRow(list, 3);
    failing.setRow(list, 5, "5");
    failing.setRowAside(list, 4, QStringLiteral("unreadable"));
    store->commit(failing);
    EXPECT_FALSE(store->flush());
    // Nothing of the failed commit is stored, yet reading sees the state after it.
    EXPECT_EQ(side.records(list).size(), 4);
    // Read on top of the stored rows: 2 replaced, 3 removed, 4 set aside and 5 added, which gives
    // 1, 2 and 5.
    EXPECT_EQ(rowsOf(*store, list), (Rows{{1, "1"}, {2, "two"}, {5, "5"}}));

    PreferenceBatch clearing;
    // A clear followed by a set, on top of the failed commit, leaves only row 6 in what reads see.
    clearing.clearRows(list);
    clearing.setRow(list, 6, "6");
    store->commit(clearing);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(rowsOf(*store, list), (Rows{{6, "6"}}));

    side.exec(QStringLiteral("DROP TRIGGER reject"));
    // flush() alone stores the merged commits once the trigger is gone. The aside row keeps the
    // text "4" from before the list was cleared.
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(side.records(list), (QMap<QString, QString>{{QStringLiteral("6"), QStringLiteral("6")}}));
    ASSERT_EQ(store->rowsSetAside().size(), 1);
    EXPECT_EQ(store->rowsSetAside().first().text, QByteArray("4"));
}

// Commits that could not be stored are stored together later; a row one of them set and a later
// one set aside is kept aside with the text it was given, and a row already gone is not.
TEST_F(SqlitePreferenceStoreTest, ARowSetAsideBeforeItWasStoredKeepsItsText)
{
    const QString list = QStringLiteral("list.v1");
    auto store = openStore(folder());
    ASSERT_TRUE(store);
    PreferenceBatch stored;
    stored.setRow(list, 1, "1");
    stored.setRow(list, 2, "2");
    store->commit(stored);
    ASSERT_TRUE(store->flush());

    SideConnection side(filePath());
    side.exec(QStringLiteral("CREATE TRIGGER reject BEFORE INSERT ON records "
                             "BEGIN SELECT RAISE(ABORT, 'simulated write failure'); END"));
    PreferenceBatch failing;
    failing.setRow(list, 3, "three");
    // Adds row 3 and removes row 2, and fails because it inserts a row.
    failing.removeRow(list, 2);
    store->commit(failing);
    EXPECT_FALSE(store->flush());
    PreferenceBatch aside;
    // Row 3 existed only in the failed commit and keeps its text "three" aside. Row 2 was already
    // removed, so its aside entry is dropped.
    aside.setRowAside(list, 3, QStringLiteral("unreadable"));
    aside.setRowAside(list, 2, QStringLiteral("gone already"));
    store->commit(aside);
    // Merged, the two commits insert no record row any more, so they are stored now.
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(side.records(list).size(), 1);
    EXPECT_EQ(rowsOf(*store, list), (Rows{{1, "1"}}));
    const QList<AsideRow> kept = store->rowsSetAside();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().position, 3);
    EXPECT_EQ(kept.first().text, QByteArray("three"));
}

TEST_F(SqlitePreferenceStoreTest, MissingFolderIsCreatedWithItsParents)
{
    const QString nested = QDir(folder()).filePath(QStringLiteral("a/b/c"));
    // Three missing folder levels are created, and the database file appears in the deepest one.
    auto store = openStore(nested);
    ASSERT_TRUE(store);
    EXPECT_TRUE(QFile::exists(QDir(nested).filePath(QLatin1String(SqlitePreferenceStore::FileName))));
}

TEST_F(SqlitePreferenceStoreTest, FolderThatCannotBeCreatedIsAClearError)
{
    // A path below a plain file cannot become a folder, whatever the permissions.
    const QString blocker = QDir(folder()).filePath(QStringLiteral("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A path below a plain file, so creating the folder fails whatever the permissions.
    const QString wanted = blocker + QStringLiteral("/data");

    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::open(wanted);
    EXPECT_FALSE(opened.store);
    // Only the leading sentence is checked; any detail after it may vary.
    EXPECT_TRUE(opened.error.startsWith(QStringLiteral("The data folder %1 could not be created.")
                                            .arg(QDir::toNativeSeparators(wanted))))
        << opened.error.toStdString();
}

TEST(DefaultDataFolder, ComesFromTheEnvironmentOrThePlatform)
{
    // Saved so the test can restore the variable; wasSet tells an unset variable apart from one
    // set to an empty value.
    const QByteArray saved = qgetenv("KOVANI_DATA_DIR");
    const bool wasSet = qEnvironmentVariableIsSet("KOVANI_DATA_DIR");

    qputenv("KOVANI_DATA_DIR", "/somewhere/else");
    EXPECT_EQ(defaultDataFolder(), QStringLiteral("/somewhere/else"));
    qunsetenv("KOVANI_DATA_DIR");
    // With the variable unset, the folder falls back to Qt's writable application data location.
    EXPECT_EQ(defaultDataFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    // Restored only if it was set before; otherwise it stays unset, as qunsetenv left it.
    if (wasSet)
        qputenv("KOVANI_DATA_DIR", saved);
}

} // namespace
