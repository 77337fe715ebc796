// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// Why an SQLite call failed: the extended result code and SQLite's message.
struct SqliteError
{
    int code = 0;
    QString message;

    [[nodiscard]] int primary() const { return code & 0xff; }
    // The file is not a database or is damaged inside.
    [[nodiscard]] bool isDamage() const;
    // In words for the user, without a final full stop.
    [[nodiscard]] QString describe() const;
};

// One prepared statement. Values are read while a row is current (after step() gave true);
// blob and text views stay valid until the next step or reset.
class SqliteStatement
{
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt *statement) : m_statement(statement) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    [[nodiscard]] bool isValid() const { return m_statement != nullptr; }

    void bind(int index, qint64 value);
    void bind(int index, QByteArrayView blob);
    void bind(int index, const QString &text);

    // True while rows come; false at the end and on failure (then error() is set).
    [[nodiscard]] bool step();
    // Steps to the end and makes the statement ready to run again; false on failure.
    [[nodiscard]] bool run();
    void reset();

    [[nodiscard]] qint64 integer(int column) const;
    [[nodiscard]] QByteArrayView blob(int column) const;
    [[nodiscard]] QString text(int column) const;
    [[nodiscard]] bool isNull(int column) const;

    [[nodiscard]] const std::optional<SqliteError> &error() const { return m_error; }

private:
    sqlite3_stmt *m_statement = nullptr;
    std::optional<SqliteError> m_error;
};

// One connection to an SQLite file, used by one thread at a time.
class SqliteConnection
{
public:
    enum class Mode { readOnly, readWrite, create };

    SqliteConnection() = default;
    ~SqliteConnection() { close(); }
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    [[nodiscard]] std::optional<SqliteError> open(const QString &path, Mode mode);
    void close();
    [[nodiscard]] bool isOpen() const { return m_db != nullptr; }

    // Runs statements that return no rows.
    [[nodiscard]] std::optional<SqliteError> exec(const char *sql);
    // A statement ready to bind and step; invalid (with `error` set) when it does not compile.
    [[nodiscard]] SqliteStatement prepare(const char *sql, std::optional<SqliteError> *error);
    // The first column of every row of a query, at most `limit` of them, as texts.
    [[nodiscard]] std::optional<QStringList> column(const char *sql, int limit, std::optional<SqliteError> *error);

    [[nodiscard]] SqliteError lastError() const;

private:
    sqlite3 *m_db = nullptr;
};
