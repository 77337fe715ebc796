// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/server_storage.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QStringList>
#include <memory>

// Where the service keeps its data: one SQLite file, or a PostgreSQL database.
struct StorageLocation {
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    QString sqlitePath;
    QString postgresConninfo; // "host=... port=... dbname=... user=... password=..."
};

// Sets a QPSQL connection from a libpq-style "key=value key=value" string; keys other than
// host, port, dbname, user and password become connect options (sslmode=require, ...).
void applyPostgresConninfo(QSqlDatabase &db, const QString &conninfo);

// ServerStorage on QtSql, for both SQLite and PostgreSQL. Each thread gets its own
// connection; writes that hand out change numbers lock the account's counter row.
class SqlServerStorage final : public ServerStorage
{
public:
    struct Opened {
        std::unique_ptr<SqlServerStorage> storage;
        QString error;
    };
    // Connects, creates or migrates the schema.
    [[nodiscard]] static Opened open(const StorageLocation &location);
    ~SqlServerStorage() override;

    std::optional<AccountRow> accountByEmail(const QString &email) override;
    std::optional<AccountRow> accountById(qint64 id) override;
    std::optional<qint64> createAccount(const QString &email, const QString &displayName, const QString &passwordHash,
                                        qint64 nowMs) override;
    void updateRegistration(qint64 id, const QString &displayName, const QString &passwordHash) override;
    void markVerified(qint64 id) override;
    void setPasswordHash(qint64 id, const QString &passwordHash) override;
    void setDisplayName(qint64 id, const QString &displayName) override;
    void setAvatar(qint64 id, const QByteArray &jpeg, const QString &stamp) override;
    void clearAvatar(qint64 id) override;
    std::optional<QByteArray> avatar(qint64 id) override;
    void deleteAccount(qint64 id) override;

    void replaceCode(qint64 accountId, CodePurpose purpose, const QString &codeHash, qint64 expiresMs) override;
    CodeCheck consumeCode(qint64 accountId, CodePurpose purpose, const QString &guessHash, qint64 nowMs,
                          int maxAttempts) override;

    void createSession(const NewSession &session) override;
    std::optional<qint64> accountForAccessToken(const QString &accessHash, qint64 nowMs) override;
    std::optional<RefreshRow> sessionByRefreshHash(const QString &refreshHash) override;
    bool rotateSession(qint64 rowId, qint64 nowMs, const QByteArray &successorBox,
                       const NewSession &successor) override;
    void endSessionFamily(const QString &family) override;
    void endAllSessions(qint64 accountId) override;

    QSet<QString> walletIdsOf(qint64 accountId) override;
    QSet<QString> walletIdsOfOthers(qint64 accountId, const QSet<QString> &walletIds) override;
    int applyPush(qint64 accountId, const QList<StoredRecord> &records) override;
    RecordPage changesSince(qint64 accountId, qint64 since, int limit) override;

    void enqueueMail(const QString &to, const QString &subject, const QString &text, qint64 nowMs,
                     qint64 expiresMs) override;
    QList<OutboxMail> claimDueMail(qint64 nowMs, qint64 claimedUntilMs, int limit) override;
    void deferMail(qint64 id, qint64 nextAttemptMs) override;
    void removeMail(qint64 id) override;
    int dropExpiredMail(qint64 nowMs) override;
    std::optional<qint64> nextMailDue() override;

private:
    explicit SqlServerStorage(StorageLocation location);
    [[nodiscard]] QSqlDatabase connection();
    [[nodiscard]] bool isPostgres() const { return m_location.kind == StorageLocation::Kind::Postgres; }
    void migrate();
    void insertSession(QSqlDatabase &db, const NewSession &s);

    StorageLocation m_location;
    QString m_prefix;
    QMutex m_namesLock;
    QStringList m_connectionNames;
};
