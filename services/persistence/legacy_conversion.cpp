// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/legacy_conversion.h"

#include "json/json_reader.h"
#include "persistence/ledger_lists.h"
#include "persistence/preference_database.h"
#include "persistence/sqlite_connection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <numeric>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

using Status = LegacyConversion::Outcome::Status;

const QString Companions[] = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

LegacyConversion::Outcome failed(const QString &detail)
{
    return {Status::failed, detail};
}

// Removes a database file and its companions; false with `error` set when one stays.
bool removeWithCompanions(const QString &path, QString *error)
{
    for (const QString &name : {path + Companions[0], path + Companions[1], path + Companions[2], path}) {
        QFile file(name);
        if (file.exists() && !file.remove()) {
            *error = QStringLiteral("%1 could not be removed: %2").arg(name, file.errorString());
            return false;
        }
    }
    return true;
}

// Renames `from` to `to` in one step that happens whole or not at all, and makes it last.
// (QFile::rename would copy when the rename fails, which is not one step.)
bool switchInto(const QString &from, const QString &to, QString *error)
{
#ifdef Q_OS_WIN
    if (!MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                     reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                     MOVEFILE_WRITE_THROUGH)) {
        *error = QStringLiteral("%1 could not be renamed (error %2)").arg(from).arg(GetLastError());
        return false;
    }
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        *error = QStringLiteral("%1 could not be renamed: %2").arg(from, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The new name lasts once the folder itself is synced. Should that fail, a crash may
    // bring back the old name, and then the conversion simply runs again.
    const int folder = ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        if (::fsync(folder) != 0)
            qWarning("Preferences: the data folder could not be synced after the conversion: %s", std::strerror(errno));
        ::close(folder);
    }
#endif
    return true;
}

// What the conversion wrote, to check the new file against.
struct Written
{
    qint64 values = 0;
    QHash<QString, qint64> rows;
    qint64 aside = 0;
};

class Writer
{
public:
    explicit Writer(SqliteConnection &db) : m_db(db)
    {
        m_value = db.prepare("INSERT INTO prefs(key, kind, value) VALUES(?, ?, ?)", &m_error);
        m_row = db.prepare("INSERT INTO records(list, position, body) VALUES(?, ?, ?)", &m_error);
        m_aside = db.prepare("INSERT INTO records_aside(list, position, body, reason, kept_at) VALUES(?, ?, ?, ?, ?)",
                             &m_error);
    }

    void value(const QString &key, qint64 kind, QByteArrayView text)
    {
        run(m_value, [&](SqliteStatement &s) {
            s.bind(1, key);
            s.bind(2, kind);
            s.bind(3, text);
        });
        ++m_written.values;
    }

    void row(const QString &list, qint64 position, QByteArrayView text)
    {
        run(m_row, [&](SqliteStatement &s) {
            s.bind(1, list);
            s.bind(2, position);
            s.bind(3, text);
        });
        ++m_written.rows[list];
    }

    void aside(const QString &list, QByteArrayView text, const QString &reason)
    {
        qWarning("Preferences: the stored list \"%s\" could not be read whole (%s); its text is kept aside",
                 qUtf8Printable(list), qUtf8Printable(reason));
        run(m_aside, [&](SqliteStatement &s) {
            s.bind(1, list);
            s.bind(2, qint64(0));
            s.bind(3, text);
            s.bind(4, reason);
            s.bind(5, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        });
        ++m_written.aside;
    }

    // Splits the JSON array text of a list into one row per element. Elements are kept as
    // they are, whatever they hold: the finance store sets aside those it cannot read.
    // When the text is not a whole array, the elements read before the fault become rows
    // and the whole text is kept aside as well.
    void list(const QString &list, qint64 kind, QByteArrayView stored)
    {
        if (kind != 0) {
            aside(list, stored, QStringLiteral("not a text"));
            return;
        }
        const QString text = QString::fromUtf8(stored);
        JsonReader reader(text);
        qint64 position = 0;
        if (reader.beginArray()) {
            while (reader.nextElement()) {
                FlatJsonObject::Kind element;
                QStringView raw;
                bool escaped = false;
                if (!reader.readValue(element, raw, escaped))
                    break;
                row(list, ++position, element == FlatJsonObject::Kind::string
                                          ? QByteArray('"' + raw.toUtf8() + '"')
                                          : raw.toUtf8());
            }
        }
        if (reader.failed() || !reader.atEnd())
            aside(list, stored, QStringLiteral("not valid JSON: ") + (reader.failed() ? reader.error()
                                                                               : QStringLiteral("text after the array")));
    }

    [[nodiscard]] const std::optional<SqliteError> &error() const { return m_error; }
    [[nodiscard]] const Written &written() const { return m_written; }

private:
    template<typename Bind>
    void run(SqliteStatement &statement, Bind bind)
    {
        if (m_error)
            return;
        bind(statement);
        if (!statement.run())
            m_error = statement.error();
    }

    SqliteConnection &m_db;
    SqliteStatement m_value, m_row, m_aside;
    std::optional<SqliteError> m_error;
    Written m_written;
};

QLatin1StringView listOf(const QString &key)
{
    for (const LedgerLists::LegacyKey &legacy : LedgerLists::legacyKeys) {
        if (key == legacy.key)
            return legacy.list;
    }
    return {};
}

// Copies every key of the old file, splitting the ledger's lists into rows, in one transaction.
std::optional<QString> copyAll(SqliteConnection &from, SqliteConnection &to, Written *written)
{
    std::optional<SqliteError> error;
    const std::optional<QStringList> tables =
        from.column("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", 1, &error);
    if (!tables)
        return error->describe();
    if (auto failure = to.exec("BEGIN"))
        return failure->describe();
    Writer writer(to);
    if (!tables->isEmpty()) {
        SqliteStatement read = from.prepare("SELECT key, kind, value FROM prefs", &error);
        while (read.isValid() && read.step() && !writer.error()) {
            const QString key = read.text(0);
            const QLatin1StringView list = listOf(key);
            if (list.isNull())
                writer.value(key, read.integer(1), read.blob(2));
            else
                writer.list(list, read.integer(1), read.blob(2));
        }
        if (!error)
            error = read.error();
        if (error)
            return error->describe();
    }
    error = writer.error();
    if (!error)
        error = to.exec("COMMIT");
    if (error)
        return error->describe();
    *written = writer.written();
    return std::nullopt;
}

// Whether the new file is sound and holds what was written.
std::optional<QString> check(SqliteConnection &db, const Written &written)
{
    std::optional<SqliteError> error;
    const std::optional<QStringList> problems = db.column("PRAGMA integrity_check", 3, &error);
    if (!problems)
        return error->describe();
    if (*problems != QStringList{QStringLiteral("ok")})
        return QStringLiteral("the new file failed its check: ") + problems->join(QStringLiteral("; "));
    const auto count = [&](const char *sql, const QString &list = {}) -> qint64 {
        SqliteStatement query = db.prepare(sql, &error);
        if (!list.isNull())
            query.bind(1, list);
        const qint64 n = query.isValid() && query.step() ? query.integer(0) : -1;
        if (!error)
            error = query.error();
        return n;
    };
    bool same = count("SELECT count(*) FROM prefs") == written.values
                && count("SELECT count(*) FROM records_aside") == written.aside
                && count("SELECT count(*) FROM records") == std::accumulate(written.rows.cbegin(), written.rows.cend(), qint64(0));
    for (auto it = written.rows.cbegin(); it != written.rows.cend() && same; ++it)
        same = count("SELECT count(*) FROM records WHERE list = ?", it.key()) == it.value();
    if (error)
        return error->describe();
    if (!same)
        return QStringLiteral("the new file does not hold what was written to it");
    return std::nullopt;
}

} // namespace

QString LegacyConversion::temporaryPath(const QString &newPath)
{
    return newPath + QStringLiteral(".converting");
}

LegacyConversion::Outcome LegacyConversion::convert(const QString &oldPath, const QString &newPath)
{
    const QString temporary = temporaryPath(newPath);
    QString removeError;
    // What an interrupted conversion left behind.
    if (!removeWithCompanions(temporary, &removeError))
        return failed(removeError);

    // Read-only: the old file stays exactly as it is until the new one has taken its place.
    SqliteConnection from;
    if (auto error = from.open(oldPath, SqliteConnection::Mode::readOnly))
        return {error->isDamage() ? Status::damaged : Status::failed, error->describe()};
    std::optional<SqliteError> error;
    const std::optional<QStringList> problems = from.column("PRAGMA integrity_check", 3, &error);
    if (!problems)
        return {error->isDamage() ? Status::damaged : Status::failed, error->describe()};
    if (*problems != QStringList{QStringLiteral("ok")})
        return {Status::damaged, problems->join(QStringLiteral("; "))};

    Written written;
    {
        SqliteConnection to;
        if (auto failure = to.open(temporary, SqliteConnection::Mode::create))
            return failed(failure->describe());
        // One rollback-journal transaction writes every page once; its commit syncs the file.
        if (auto failure = to.exec("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL"))
            return failed(failure->describe());
        if (auto failure = PreferenceDatabase::createTables(to))
            return failed(failure->describe());
        if (auto failure = copyAll(from, to, &written))
            return failed(*failure);
        if (auto failure = check(to, written))
            return failed(*failure);
    }
    from.close();

    QString switchError;
    if (!switchInto(temporary, newPath, &switchError))
        return failed(switchError);
    if (!removeWithCompanions(oldPath, &removeError))
        qWarning("Preferences: the converted file of the earlier version stays: %s", qUtf8Printable(removeError));
    return {Status::converted, {}};
}
