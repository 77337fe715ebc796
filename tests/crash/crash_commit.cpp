// SPDX-License-Identifier: GPL-3.0-or-later
#include "crash_commit.h"

#include "persistence/sqlite_connection.h"

#include <QDir>
#include <QMap>

namespace {
const QString Cursor = QStringLiteral("kovani.syncCursor");
const QString Wallet = QStringLiteral("kovani.activeWallet");
const QString ListA = QStringLiteral("crash.a.v1"); // rows replaced, added and removed
const QString ListB = QStringLiteral("crash.b.v1"); // emptied every tenth commit
const QString ListC = QStringLiteral("crash.c.v1"); // each commit sets the previous row aside

// Renders a stored or expected value for a problem message: a missing value as "<missing>", text
// cut to 60 characters plus "...", a list joined with commas.
QString describe(const std::optional<PreferenceValue> &value)
{
    if (!value)
        return QStringLiteral("<missing>");
    if (const auto *text = std::get_if<QString>(&*value))
        return text->size() > 60 ? text->left(60) + QStringLiteral("...") : *text;
    if (const auto *flag = std::get_if<bool>(&*value))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    if (const auto *number = std::get_if<qint64>(&*value))
        return QString::number(*number);
    return std::get<QStringList>(*value).join(QLatin1Char(','));
}

// Both the position and the commit appear in the text, so a row left over from an older commit
// never equals the expected one.
QByteArray rowA(qint64 position, qint64 k)
{
    return QStringLiteral(R"({"position":%1,"commit":%2,"note":"%1 paid at the corner shop for groceries, bread and )"
                          R"(tea, with a receipt kept for the records of commit %2"})")
        .arg(position)
        .arg(k)
        .toUtf8();
}

// The latest commit j <= k with j = r (mod m), or 0 when there is none yet.
qint64 lastWith(qint64 k, qint64 r, qint64 m)
{
    // The double modulo keeps the remainder non-negative, since C++ % of a negative number is
    // negative. Example k=7, r=2, m=5: (7-2)%5=0, j=7. Example k=3, r=4, m=5: (-1%5+5)%5=4, j=-1,
    // so 0 is returned.
    const qint64 j = k - (((k - r) % m) + m) % m;
    return j >= 1 ? j : 0;
}

// The rows after commit k, by list and position.
QMap<qint64, QByteArray> expectedRows(const QString &list, qint64 k, int records)
{
    QMap<qint64, QByteArray> rows;
    // Commit k rewrites the positions with p%5 == k%5, so each position holds its latest such
    // commit and is absent until one has come. Commit j adds records+j and removes records+j-3,
    // leaving only the last three added rows.
    if (list == ListA) {
        for (qint64 p = 1; p <= records; ++p) {
            if (const qint64 j = lastWith(k, p % 5, 5))
                rows.insert(p, rowA(p, j));
        }
        for (qint64 j = std::max<qint64>(1, k - 2); j <= k; ++j)
            rows.insert(records + j, "added " + QByteArray::number(j));
    } else if (list == ListB) {
        // The last multiple of 10 at or below k. Row q holds the latest commit with k%3 == q-1,
        // kept only if it is not older than the clear. Example k=11: cleared=10, row 1 would be
        // commit 9 and is dropped, rows 2 and 3 hold commits 10 and 11.
        const qint64 cleared = k / 10 * 10;
        for (qint64 q = 1; q <= 3; ++q) {
            const qint64 j = lastWith(k, q - 1, 3);
            if (j >= 1 && j >= cleared)
                rows.insert(q, "b " + QByteArray::number(j));
        }
    } else if (k >= 1) {
        rows.insert(k, "c " + QByteArray::number(k));
    }
    return rows;
}

// Collects every row of the list by position; when reading fails, the error goes to *problem and
// the rows read so far are returned.
QMap<qint64, QByteArray> storedRows(const PreferenceStore &store, const QString &list, QString *problem)
{
    QMap<qint64, QByteArray> rows;
    QString error;
    if (!store.readRows(list, [&](qint64 position, QByteArrayView text) { rows.insert(position, text.toByteArray()); },
                        &error))
        *problem = error;
    return rows;
}

// A JSON array of `records` objects whose notes hold escaped quotes and a non-ASCII character.
QString legacyTransactions(int records)
{
    QStringList elements;
    for (int i = 0; i < records; ++i)
        elements << QStringLiteral(R"({"id":"tx-%1","note":"%1 paid at the corner shop, \"bread\" and tea ₹"})").arg(i);
    return QLatin1Char('[') + elements.join(QLatin1Char(',')) + QLatin1Char(']');
}
} // namespace

PreferenceBatch crashCommit(qint64 k, int records)
{
    PreferenceBatch batch;
    batch.set(QStringLiteral("crash.text"), QStringLiteral("commit %1 ").arg(k).repeated(200));
    batch.set(Cursor, QString::number(k));
    batch.set(QStringLiteral("kovani.lastPushAt"), QString::number(k));
    batch.set(QStringLiteral("crash.number"), k);
    batch.set(QStringLiteral("crash.even"), k % 2 == 0);
    batch.set(QStringLiteral("crash.tags"), QStringList{QStringLiteral("commit"), QString::number(k)});
    // The key must exist after even commits and be absent after odd ones.
    if (k % 2 == 0)
        batch.set(Wallet, QStringLiteral("wallet-%1").arg(k));
    else
        batch.remove(Wallet);

    for (qint64 p = 1; p <= records; ++p) {
        // About a fifth of the positions, the same ones expectedRows assigns to commit k.
        if (p % 5 == k % 5)
            batch.setRow(ListA, p, rowA(p, k));
    }
    batch.setRow(ListA, records + k, "added " + QByteArray::number(k));
    if (k > 3)
        batch.removeRow(ListA, records + k - 3);
    // The clear comes before the write of this commit, which is why expectedRows keeps a row
    // written by the clearing commit itself (j >= cleared).
    if (k % 10 == 0)
        batch.clearRows(ListB);
    batch.setRow(ListB, k % 3 + 1, "b " + QByteArray::number(k));
    batch.setRow(ListC, k, "c " + QByteArray::number(k));
    // Row k-1 is what stays set aside; readCrashState expects positions 1 to k-1 among the aside
    // rows.
    if (k > 1)
        batch.setRowAside(ListC, k - 1, QStringLiteral("commit %1").arg(k));
    return batch;
}

CrashState readCrashState(const PreferenceStore &store, int records)
{
    CrashState state;
    const std::optional<QString> cursor = store.text(Cursor);
    // No cursor means commit 0; a cursor that is not a number of at least 1 ends the check at once
    // with only that problem.
    if (cursor) {
        bool ok = false;
        state.k = cursor->toLongLong(&ok);
        if (!ok || state.k < 1) {
            state.problem = QStringLiteral("the cursor \"%1\" is not a commit number").arg(*cursor);
            return state;
        }
    }
    QStringList problems;
    if (state.k == 0) {
        // Before the first commit nothing of any commit may be there.
        const PreferenceBatch first = crashCommit(1, records);
        for (const PreferenceBatch::Write &write : first.writes()) {
            if (store.value(write.key))
                problems.append(QStringLiteral("%1 is stored before any commit").arg(write.key));
        }
    } else {
        // Each written key must hold exactly that commit's value; the value is compared as an
        // optional, so a write without one (the wallet removal) expects the key to be absent.
        const PreferenceBatch expected = crashCommit(state.k, records);
        for (const PreferenceBatch::Write &write : expected.writes()) {
            const std::optional<PreferenceValue> stored = store.value(write.key);
            if (stored != write.value)
                problems.append(QStringLiteral("%1 is %2, commit %3 wrote %4")
                                    .arg(write.key, describe(stored), QString::number(state.k), describe(write.value)));
        }
    }
    // At k=0 expectedRows is empty for all three lists, so any stored row is a problem.
    for (const QString &list : {ListA, ListB, ListC}) {
        QString problem;
        const QMap<qint64, QByteArray> stored = storedRows(store, list, &problem);
        if (!problem.isEmpty())
            problems.append(problem);
        else if (stored != expectedRows(list, state.k, records))
            problems.append(QStringLiteral("the rows of %1 are not those of commit %2").arg(list).arg(state.k));
    }
    // Only aside rows of ListC whose text is still the row as written count; the comparison is
    // ordered, so they must come back by ascending position. Example k=4: positions 1, 2, 3.
    QList<qint64> aside;
    for (const AsideRow &row : store.rowsSetAside()) {
        if (row.list == ListC && row.text == "c " + QByteArray::number(row.position))
            aside.append(row.position);
    }
    QList<qint64> expectedAside;
    for (qint64 j = 1; j < state.k; ++j)
        expectedAside.append(j);
    if (aside != expectedAside)
        problems.append(QStringLiteral("%1 rows are set aside, commit %2 leaves %3")
                            .arg(aside.size())
                            .arg(state.k)
                            .arg(expectedAside.size()));
    // No problems join to an empty text, which means the state is whole.
    state.problem = problems.join(QStringLiteral("; "));
    return state;
}

bool writeLegacyFolder(const QString &folder, int records, QString *error)
{
    // Each step runs only while nothing has failed, so `failed` carries the first error to the
    // end.
    SqliteConnection db;
    std::optional<SqliteError> failed = db.open(QDir(folder).filePath(QStringLiteral("preferences.sqlite")),
                                                SqliteConnection::Mode::create);
    if (!failed)
        failed = db.exec("PRAGMA journal_mode=WAL; CREATE TABLE prefs("
                         "key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL)");
    SqliteStatement insert;
    if (!failed)
        insert = db.prepare("INSERT INTO prefs(key, kind, value) VALUES(?, ?, ?)", &failed);
    const QList<std::tuple<QString, qint64, QString>> values = {
        {QStringLiteral("kovani.wallets.v2"), 0, QStringLiteral(R"([{"id":"w1","name":"Main"}])")},
        {QStringLiteral("kovani.transactions.v2"), 0, legacyTransactions(records)},
        {QStringLiteral("kovani.goals.v1"), 0, QStringLiteral("[]")},
        {QStringLiteral("kovani.themeMode"), 0, QStringLiteral("dark")},
        {QStringLiteral("kovani.reminder.time"), 2, QStringLiteral("1230")},
    };
    // Each row reuses the one prepared statement, rebinding all three values before running it.
    for (const auto &[key, kind, value] : values) {
        if (failed)
            break;
        insert.bind(1, key);
        insert.bind(2, kind);
        insert.bind(3, QByteArrayView(value.toUtf8()));
        if (!insert.run())
            failed = insert.error();
    }
    if (failed)
        *error = failed->message;
    return !failed;
}

QString legacyProblem(const PreferenceStore &store, int records)
{
    QStringList problems;
    QString problem;
    const QMap<qint64, QByteArray> transactions = storedRows(store, QStringLiteral("transactions.v2"), &problem);
    const QString text = legacyTransactions(records);
    QMap<qint64, QByteArray> expected;
    // Splits the array text at "},{" into its elements, expected at positions 1 to records with
    // their text unchanged. Example "[{a},{b}]": from 1, stop after "{a}", next from skips the
    // comma; the last element stops before "]".
    qsizetype from = 1;
    for (qint64 p = 1; p <= records; ++p) {
        const qsizetype end = text.indexOf(QLatin1String("},{"), from);
        const qsizetype stop = end < 0 ? text.size() - 1 : end + 1;
        expected.insert(p, text.mid(from, stop - from).toUtf8());
        from = stop + 1;
    }
    if (!problem.isEmpty())
        problems.append(problem);
    else if (transactions != expected)
        problems.append(QStringLiteral("%1 of %2 transactions are there as written").arg(transactions.size()).arg(records));
    // Row 1 of the converted wallet list must be the single element of the old wallet text.
    if (storedRows(store, QStringLiteral("wallets.v2"), &problem).value(1) != R"({"id":"w1","name":"Main"})")
        problems.append(QStringLiteral("the wallet is not there"));
    if (store.text(QStringLiteral("kovani.themeMode")) != QStringLiteral("dark")
        || store.integer(QStringLiteral("kovani.reminder.time")) != 1230)
        problems.append(QStringLiteral("the settings are not there"));
    // After conversion the old key holding the whole transactions text must be gone and nothing
    // may be set aside.
    if (store.value(QStringLiteral("kovani.transactions.v2")) || !store.rowsSetAside().isEmpty())
        problems.append(QStringLiteral("the old list text is still a key, or something was set aside"));
    return problems.join(QStringLiteral("; "));
}
