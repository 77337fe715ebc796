// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/preference_database.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
// The numbers are stored in the kind column of prefs, so changing one makes values already in a
// file decode as another kind or fail.
enum class Kind : int { Text = 0, Boolean = 1, Integer = 2, TextList = 3 };

// Damaged when the SQLite error reports a damaged file, otherwise Failed, with the error's
// description as the detail.
PreferenceDatabase::OpenOutcome failure(const SqliteError &error)
{
    return {error.isDamage() ? PreferenceDatabase::OpenStatus::Damaged : PreferenceDatabase::OpenStatus::Failed,
            error.describe()};
}

// Runs one statement of a transaction: binds, runs, and keeps the first failure.
template<typename Bind>
void runIn(SqliteStatement &statement, std::optional<SqliteError> &failed, Bind bind)
{
    // Once a step has failed, the later steps bind and run nothing, so the first error is the one
    // reported.
    if (failed)
        return;
    bind(statement);
    if (!statement.run())
        failed = statement.error();
}
} // namespace

// Only keeps the path; nothing is opened until open().
PreferenceDatabase::PreferenceDatabase(QString filePath) : m_filePath(std::move(filePath)) {}

// The prepared statements are reset before their connection closes; an invalid m_upsert is what
// store() checks to refuse writing.
void PreferenceDatabase::close()
{
    m_upsert = {};
    m_remove = {};
    m_setRow = {};
    m_removeRow = {};
    m_db.close();
}

// The conversion also calls this to build the same schema in its temporary file. IF NOT EXISTS
// makes it do nothing on a file that already has the tables. records holds one body per (list,
// position); records_aside has no key, so one position can be kept aside more than once.
std::optional<SqliteError> PreferenceDatabase::createTables(SqliteConnection &db)
{
    return db.exec("CREATE TABLE IF NOT EXISTS prefs("
                   "key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL);"
                   "CREATE TABLE IF NOT EXISTS records("
                   "list TEXT NOT NULL, position INTEGER NOT NULL, body BLOB NOT NULL,"
                   "PRIMARY KEY(list, position)) WITHOUT ROWID;"
                   "CREATE TABLE IF NOT EXISTS records_aside("
                   "list TEXT NOT NULL, position INTEGER NOT NULL, body BLOB NOT NULL,"
                   "reason TEXT NOT NULL, kept_at TEXT NOT NULL)");
}

PreferenceDatabase::OpenOutcome PreferenceDatabase::open()
{
    // Closing first lets open() be called again after an earlier failure without leaking the
    // previous statements.
    close();
    if (auto error = m_db.open(m_filePath, SqliteConnection::Mode::create))
        return failure(*error);

    // Checked before anything else runs, because switching the journal mode writes to the
    // file, and a damaged file is to be kept exactly as it was found.
    std::optional<SqliteError> error;
    // A sound file gives exactly one row "ok"; any other result is reported as Damaged with its
    // lines joined by "; ".
    const std::optional<QStringList> problems = m_db.column("PRAGMA integrity_check", 3, &error);
    if (!problems)
        return failure(*error);
    if (*problems != QStringList{QStringLiteral("ok")})
        return {OpenStatus::Damaged, problems->join(QStringLiteral("; "))};

    const std::optional<QStringList> mode = m_db.column("PRAGMA journal_mode=WAL", 1, &error);
    if (!mode)
        return failure(*error);
    if (mode->value(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return {OpenStatus::Failed, QStringLiteral("the write-ahead journal could not be enabled (journal mode is \"%1\")")
                                        .arg(mode->value(0))};
    if (auto failed = m_db.exec("PRAGMA synchronous=FULL"))
        return failure(*failed);
    const std::optional<QStringList> synchronous = m_db.column("PRAGMA synchronous", 1, &error);
    if (!synchronous)
        return failure(*error);
    if (synchronous->value(0) != QLatin1String("2"))
        return {OpenStatus::Failed, QStringLiteral("full synchronous writes could not be enabled")};

    if (auto failed = createTables(m_db))
        return failure(*failed);
    // One row per key; an update replaces the kind as well as the value.
    m_upsert = m_db.prepare("INSERT INTO prefs(key, kind, value) VALUES(?, ?, ?) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                            &error);
    m_remove = m_db.prepare("DELETE FROM prefs WHERE key = ?", &error);
    m_setRow = m_db.prepare("INSERT INTO records(list, position, body) VALUES(?, ?, ?) "
                            "ON CONFLICT(list, position) DO UPDATE SET body = excluded.body",
                            &error);
    m_removeRow = m_db.prepare("DELETE FROM records WHERE list = ? AND position = ?", &error);
    // All four prepares share `error`, so one check after them catches a failure in any.
    if (error)
        return failure(*error);
    return {OpenStatus::Ok, {}};
}

// Text becomes UTF-8, a boolean "true" or "false", an integer its decimal digits, and a list a
// compact JSON array, so {"a","b"} is stored as ["a","b"] with kind 3.
PreferenceDatabase::Encoded PreferenceDatabase::encode(const PreferenceValue &value)
{
    struct Encoder
    {
        Encoded operator()(const QString &text) const { return {int(Kind::Text), text.toUtf8()}; }
        Encoded operator()(bool flag) const { return {int(Kind::Boolean), flag ? "true" : "false"}; }
        Encoded operator()(qint64 number) const { return {int(Kind::Integer), QByteArray::number(number)}; }
        Encoded operator()(const QStringList &list) const
        {
            return {int(Kind::TextList), QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact)};
        }
    };
    return std::visit(Encoder{}, value);
}

std::optional<PreferenceValue> PreferenceDatabase::decode(int kind, QByteArrayView text)
{
    // A kind outside the four, or a text that does not parse as its kind, gives none; kind 1 with
    // "True" or kind 2 with "12x" is rejected.
    switch (static_cast<Kind>(kind)) {
    case Kind::Text:
        return QString::fromUtf8(text);
    case Kind::Boolean:
        if (text == "true")
            return true;
        if (text == "false")
            return false;
        return std::nullopt;
    case Kind::Integer: {
        bool ok = false;
        // Digits beyond the qint64 range leave ok false, so the value is rejected rather than cut
        // off.
        const qint64 number = text.toByteArray().toLongLong(&ok);
        return ok ? std::optional<PreferenceValue>(number) : std::nullopt;
    }
    case Kind::TextList: {
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(text.toByteArray(), &parseError);
        // A list holding any element that is not a string is rejected whole, not filtered.
        if (parseError.error != QJsonParseError::NoError || !doc.isArray())
            return std::nullopt;
        QStringList list;
        for (const QJsonValue &item : doc.array()) {
            if (!item.isString())
                return std::nullopt;
            list.append(item.toString());
        }
        return list;
    }
    }
    return std::nullopt;
}

// A value that cannot be decoded is skipped with a warning so that it does not stop the load; only
// a failing prepare or step makes the whole load return none.
std::optional<QHash<QString, PreferenceValue>> PreferenceDatabase::loadValues(QString *error)
{
    std::optional<SqliteError> failed;
    SqliteStatement query = m_db.prepare("SELECT key, kind, value FROM prefs", &failed);
    QHash<QString, PreferenceValue> values;
    while (query.isValid() && query.step()) {
        const QString key = query.text(0);
        std::optional<PreferenceValue> value = decode(int(query.integer(1)), query.blob(2));
        if (value)
            values.insert(key, std::move(*value));
        else
            qWarning("Preferences: the stored value of \"%s\" could not be read and is ignored", qUtf8Printable(key));
    }
    // An error from the prepare takes precedence over one from stepping.
    if (!failed)
        failed = query.error();
    if (failed) {
        *error = failed->describe();
        return std::nullopt;
    }
    return values;
}

// Writes all pending changes in one transaction: rows set aside, then cleared lists and row
// writes, then values. Any failure rolls the whole transaction back, so the file shows the state
// before the call or the whole pending state, never a part of it.
bool PreferenceDatabase::store(const PendingChanges &changes, QString *reason)
{
    if (!m_upsert.isValid()) {
        *reason = QStringLiteral("the data file is not open");
        return false;
    }
    // IMMEDIATE takes the write lock at once, so a lock conflict fails here rather than partway
    // through the writes.
    if (auto failed = m_db.exec("BEGIN IMMEDIATE")) {
        *reason = failed->describe();
        return false;
    }
    std::optional<SqliteError> failed;
    // Asides go before any clear or row write of this call, so a copy made from records reads the
    // row as it was stored before these changes.
    if (!changes.asides.isEmpty()) {
        const QString keptAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        SqliteStatement keep = m_db.prepare("INSERT INTO records_aside(list, position, body, reason, kept_at) "
                                            "SELECT list, position, body, ?, ? FROM records "
                                            "WHERE list = ? AND position = ?",
                                            &failed);
        SqliteStatement keepText = m_db.prepare("INSERT INTO records_aside(list, position, body, reason, kept_at) "
                                                "VALUES(?, ?, ?, ?, ?)",
                                                &failed);
        for (const AsideRow &aside : changes.asides) {
            // A null text copies the stored body inside SQL; when no row is stored at that
            // position, INSERT ... SELECT inserts nothing and raises no error.
            if (aside.text.isNull()) {
                runIn(keep, failed, [&](SqliteStatement &s) {
                    s.bind(1, aside.reason);
                    s.bind(2, keptAt);
                    s.bind(3, aside.list);
                    s.bind(4, aside.position);
                });
            } else {
                runIn(keepText, failed, [&](SqliteStatement &s) {
                    s.bind(1, aside.list);
                    s.bind(2, aside.position);
                    s.bind(3, QByteArrayView(aside.text));
                    s.bind(4, aside.reason);
                    s.bind(5, keptAt);
                });
            }
            // In both cases the row then leaves records.
            runIn(m_removeRow, failed, [&](SqliteStatement &s) {
                s.bind(1, aside.list);
                s.bind(2, aside.position);
            });
        }
    }
    for (auto list = changes.lists.cbegin(); list != changes.lists.cend() && !failed; ++list) {
        // The clear runs before this list's pending rows, so rows set after the clear survive it.
        if (list->cleared) {
            SqliteStatement clear = m_db.prepare("DELETE FROM records WHERE list = ?", &failed);
            runIn(clear, failed, [&](SqliteStatement &s) { s.bind(1, list.key()); });
        }
        for (auto row = list->rows.cbegin(); row != list->rows.cend() && !failed; ++row) {
            // A row without a text removes its position, and one with a text is upserted;
            // positions are written in ascending order.
            runIn(*row ? m_setRow : m_removeRow, failed, [&](SqliteStatement &s) {
                s.bind(1, list.key());
                s.bind(2, row.key());
                if (*row)
                    s.bind(3, QByteArrayView(**row));
            });
        }
    }
    for (auto it = changes.values.cbegin(); it != changes.values.cend() && !failed; ++it) {
        // A key without a value is deleted; otherwise its value is encoded and upserted with its
        // kind.
        runIn(it.value() ? m_upsert : m_remove, failed, [&](SqliteStatement &s) {
            s.bind(1, it.key());
            if (it.value()) {
                const Encoded encoded = encode(*it.value());
                s.bind(2, qint64(encoded.kind));
                s.bind(3, QByteArrayView(encoded.text));
            }
        });
    }
    if (!failed)
        failed = m_db.exec("COMMIT");
    // ROLLBACK undoes any partial writes, and reason carries the first failure.
    if (failed) {
        // SQLite may already have rolled back after an I/O error; then this one fails harmlessly.
        (void)m_db.exec("ROLLBACK");
        *reason = failed->describe();
        return false;
    }
    return true;
}

// Uses its own read-only connection to `filePath` rather than m_db and visits the list's rows in
// ascending position; the visitor has no way to stop early.
bool PreferenceDatabase::readRows(const QString &filePath, const QString &list, const RowVisitor &visit,
                                  QString *error)
{
    SqliteConnection db;
    std::optional<SqliteError> failed = db.open(filePath, SqliteConnection::Mode::readOnly);
    SqliteStatement query;
    if (!failed)
        query = db.prepare("SELECT position, body FROM records WHERE list = ? ORDER BY position", &failed);
    if (query.isValid()) {
        query.bind(1, list);
        while (query.step())
            visit(query.integer(0), query.blob(1));
        // Tells a loop that ended on an error apart from one that reached the last row.
        failed = query.error();
    }
    if (failed)
        *error = failed->describe();
    return !failed;
}

// Also uses its own read-only connection, and orders by rowid because records_aside declares no
// key of its own.
std::optional<QList<AsideRow>> PreferenceDatabase::readAside(const QString &filePath, QString *error)
{
    SqliteConnection db;
    std::optional<SqliteError> failed = db.open(filePath, SqliteConnection::Mode::readOnly);
    SqliteStatement query;
    if (!failed)
        query = db.prepare("SELECT list, position, body, reason FROM records_aside ORDER BY rowid", &failed);
    QList<AsideRow> rows;
    // A table with no rows gives an empty list, not none.
    while (query.isValid() && query.step())
        rows.append({query.text(0), query.integer(1), query.blob(2).toByteArray(), query.text(3)});
    if (!failed)
        failed = query.error();
    if (failed) {
        *error = failed->describe();
        return std::nullopt;
    }
    return rows;
}
