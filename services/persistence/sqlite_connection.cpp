// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/sqlite_connection.h"

#include <QStringList>

#include <sqlite3.h>

#include <utility>

namespace {
// How long a statement waits for another connection's lock (a reader finishing a snapshot,
// a tool looking at the file) before it fails.
constexpr int kBusyTimeoutMs = 5000;
} // namespace

// Extended codes are enabled on each connection, so the primary part is compared; these two mean
// unreadable content, unlike disk or permission errors.
bool SqliteError::isDamage() const
{
    return primary() == SQLITE_CORRUPT || primary() == SQLITE_NOTADB;
}

QString SqliteError::describe() const
{
    // Common causes get fixed wording for the user; other codes fall back to SQLite's own message.
    switch (primary()) {
    case SQLITE_FULL:
        return QStringLiteral("the disk is full");
    case SQLITE_IOERR:
        return QStringLiteral("the disk could not be read or written");
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return QStringLiteral("the data file cannot be written");
    default:
        break;
    }
    // Trailing periods are dropped so the text fits inside a sentence that supplies its own, e.g.
    // "disk I/O error." becomes "disk I/O error".
    QString text = message.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.isEmpty() ? QStringLiteral("an unknown database error") : text;
}

SqliteStatement::~SqliteStatement()
{
    // Finalizing a null statement, as a moved-from one holds, does nothing.
    sqlite3_finalize(m_statement);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr)), m_error(std::move(other.m_error))
{
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_statement);
        m_statement = std::exchange(other.m_statement, nullptr);
        m_error = std::move(other.m_error);
    }
    return *this;
}

void SqliteStatement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index, value);
}

void SqliteStatement::bind(int index, QByteArrayView blob)
{
    // An empty view would bind NULL, which the columns refuse.
    static const char empty = 0;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call.
    sqlite3_bind_blob64(m_statement, index, blob.isEmpty() ? &empty : blob.data(), sqlite3_uint64(blob.size()),
                        SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text64(m_statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

bool SqliteStatement::step()
{
    // True only when a row is ready; finishing and errors both give false, and only errors set
    // m_error.
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        sqlite3 *db = sqlite3_db_handle(m_statement);
        m_error = SqliteError{sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
    }
    return false;
}

bool SqliteStatement::run()
{
    // Cleared first so an earlier failure is not reported for this run.
    m_error.reset();
    while (step()) {
    }
    const bool ok = !m_error;
    reset();
    return ok;
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    // Unbound parameters become NULL, so a value bound for an earlier run never carries over.
    sqlite3_clear_bindings(m_statement);
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QByteArrayView SqliteStatement::blob(int column) const
{
    // Points into SQLite's memory, valid only until the statement is stepped, reset or finalized;
    // the pointer is read before the size, as SQLite asks.
    const void *data = sqlite3_column_blob(m_statement, column);
    return {static_cast<const char *>(data), qsizetype(sqlite3_column_bytes(m_statement, column))};
}

QString SqliteStatement::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column));
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::optional<SqliteError> SqliteConnection::open(const QString &path, Mode mode)
{
    close();
    // Without its own mutex a connection must serve one thread at a time; readers open separate
    // connections.
    int flags = SQLITE_OPEN_NOMUTEX; // one thread at a time, as documented
    switch (mode) {
    case Mode::readOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::readWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may return a handle even on failure; its message is more specific than the code's
        // generic text, and close() frees it.
        SqliteError error = m_db ? lastError() : SqliteError{rc, QString::fromUtf8(sqlite3_errstr(rc))};
        close();
        return error;
    }
    sqlite3_extended_result_codes(m_db, 1);
    // A statement waits up to five seconds for another connection's lock before failing as busy.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    return std::nullopt;
}

void SqliteConnection::close()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

std::optional<SqliteError> SqliteConnection::exec(const char *sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return lastError();
    return std::nullopt;
}

SqliteStatement SqliteConnection::prepare(const char *sql, std::optional<SqliteError> *error)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        *error = lastError();
        return {};
    }
    return SqliteStatement(statement);
}

std::optional<QStringList> SqliteConnection::column(const char *sql, int limit, std::optional<SqliteError> *error)
{
    SqliteStatement statement = prepare(sql, error);
    if (!statement.isValid())
        return std::nullopt;
    QStringList values;
    // Stops after `limit` rows; the unfinished statement is finalized when it leaves scope.
    while (values.size() < limit && statement.step())
        values.append(statement.text(0));
    // Only a failed step sets an error; stopping at the limit is not one.
    if (statement.error()) {
        *error = statement.error();
        return std::nullopt;
    }
    return values;
}

SqliteError SqliteConnection::lastError() const
{
    return {sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db))};
}
