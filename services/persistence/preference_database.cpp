// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/preference_database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>

#include <atomic>

namespace {
enum class Kind : int { Text = 0, Boolean = 1, Integer = 2, TextList = 3 };

// SQLite primary result codes. QtSql reports the native code, which may be an extended one
// (the primary code in its low byte).
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoError = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteNotADatabase = 26;

int resultCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

QString describe(const QSqlError &error)
{
    switch (resultCode(error)) {
    case SqliteFull:
        return QStringLiteral("the disk is full");
    case SqliteIoError:
        return QStringLiteral("the disk could not be read or written");
    case SqliteReadOnly:
        return QStringLiteral("the preferences file is read-only");
    default:
        break;
    }
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.isEmpty() ? QStringLiteral("an unknown database error") : text;
}

PreferenceDatabase::OpenOutcome failure(const QSqlError &error)
{
    const int code = resultCode(error);
    const bool damaged = code == SqliteCorrupt || code == SqliteNotADatabase;
    return {damaged ? PreferenceDatabase::OpenStatus::Damaged : PreferenceDatabase::OpenStatus::Failed,
            describe(error)};
}

std::pair<Kind, QString> encode(const PreferenceValue &value)
{
    struct Encoder
    {
        std::pair<Kind, QString> operator()(const QString &text) const
        {
            // A null text would be stored as SQL NULL, which the column refuses.
            return {Kind::Text, text.isNull() ? QStringLiteral("") : text};
        }
        std::pair<Kind, QString> operator()(bool flag) const
        {
            return {Kind::Boolean, flag ? QStringLiteral("true") : QStringLiteral("false")};
        }
        std::pair<Kind, QString> operator()(qint64 number) const { return {Kind::Integer, QString::number(number)}; }
        std::pair<Kind, QString> operator()(const QStringList &list) const
        {
            const QByteArray json = QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact);
            return {Kind::TextList, QString::fromUtf8(json)};
        }
    };
    return std::visit(Encoder{}, value);
}

std::optional<PreferenceValue> decode(int kind, const QString &text)
{
    switch (static_cast<Kind>(kind)) {
    case Kind::Text:
        return text;
    case Kind::Boolean:
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
        return std::nullopt;
    case Kind::Integer: {
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        return ok ? std::optional<PreferenceValue>(number) : std::nullopt;
    }
    case Kind::TextList: {
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parseError);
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

QString uniqueConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("kovani-preferences-%1").arg(++counter);
}
} // namespace

PreferenceDatabase::PreferenceDatabase(QString filePath)
    : m_filePath(std::move(filePath)), m_connectionName(uniqueConnectionName())
{
}

PreferenceDatabase::~PreferenceDatabase() { close(); }

PreferenceDatabase::OpenOutcome PreferenceDatabase::open()
{
    close();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_filePath);
    if (!m_db.open())
        return failure(m_db.lastError());

    QSqlQuery query(m_db);
    // Checked before anything else runs, because switching the journal mode writes to the
    // file, and a damaged file is to be kept exactly as it was found.
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
        return failure(query.lastError());
    QStringList problems;
    while (query.next() && problems.size() < 3)
        problems.append(query.value(0).toString());
    if (query.lastError().isValid())
        return failure(query.lastError());
    if (problems != QStringList{QStringLiteral("ok")})
        return {OpenStatus::Damaged, problems.join(QStringLiteral("; "))};

    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return failure(query.lastError());
    const QString mode = query.next() ? query.value(0).toString() : QString();
    if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return {OpenStatus::Failed,
                QStringLiteral("the write-ahead journal could not be enabled (journal mode is \"%1\")").arg(mode)};

    if (!query.exec(QStringLiteral("PRAGMA synchronous=FULL")) || !query.exec(QStringLiteral("PRAGMA synchronous")))
        return failure(query.lastError());
    const int synchronous = query.next() ? query.value(0).toInt() : -1;
    if (synchronous != 2)
        return {OpenStatus::Failed, QStringLiteral("full synchronous writes could not be enabled")};

    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS prefs("
                                   "key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL)")))
        return failure(query.lastError());

    m_upsert.emplace(m_db);
    m_remove.emplace(m_db);
    if (!m_upsert->prepare(QStringLiteral("INSERT INTO prefs(key, kind, value) VALUES(?, ?, ?) "
                                          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value")))
        return failure(m_upsert->lastError());
    if (!m_remove->prepare(QStringLiteral("DELETE FROM prefs WHERE key = ?")))
        return failure(m_remove->lastError());
    return {OpenStatus::Ok, {}};
}

void PreferenceDatabase::close()
{
    m_upsert.reset();
    m_remove.reset();
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

std::optional<QHash<QString, PreferenceValue>> PreferenceDatabase::load(QString *error)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT key, kind, value FROM prefs"))) {
        *error = describe(query.lastError());
        return std::nullopt;
    }
    QHash<QString, PreferenceValue> values;
    while (query.next()) {
        const QString key = query.value(0).toString();
        // Values are stored as UTF-8 bytes: converting them in Qt is much faster than
        // SQLite translating a many-megabyte text between encodings on every read and write.
        const QVariant stored = query.value(2);
        const QString text = stored.typeId() == QMetaType::QByteArray ? QString::fromUtf8(stored.toByteArray())
                                                                      : stored.toString();
        std::optional<PreferenceValue> value = decode(query.value(1).toInt(), text);
        if (value)
            values.insert(key, std::move(*value));
        else
            qWarning("Preferences: the stored value of \"%s\" could not be read and is ignored", qUtf8Printable(key));
    }
    if (query.lastError().isValid()) {
        *error = describe(query.lastError());
        return std::nullopt;
    }
    return values;
}

bool PreferenceDatabase::store(const PreferenceChanges &changes, QString *reason)
{
    if (!m_upsert || !m_remove) {
        *reason = QStringLiteral("the preferences file is not open");
        return false;
    }
    QSqlQuery transaction(m_db);
    if (!transaction.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *reason = describe(transaction.lastError());
        return false;
    }
    std::optional<QSqlError> failed;
    for (auto it = changes.cbegin(); it != changes.cend() && !failed; ++it) {
        QSqlQuery &statement = it.value() ? *m_upsert : *m_remove;
        statement.bindValue(0, it.key());
        if (it.value()) {
            const auto [kind, text] = encode(*it.value());
            statement.bindValue(1, static_cast<int>(kind));
            statement.bindValue(2, text.toUtf8());
        }
        if (!statement.exec())
            failed = statement.lastError();
    }
    // A statement left running would keep the transaction from ending.
    m_upsert->finish();
    m_remove->finish();
    if (!failed && !transaction.exec(QStringLiteral("COMMIT")))
        failed = transaction.lastError();
    if (failed) {
        // SQLite may already have rolled back after an I/O error; then this one fails harmlessly.
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        *reason = describe(*failed);
        return false;
    }
    return true;
}
