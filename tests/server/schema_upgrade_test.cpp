// SPDX-License-Identifier: GPL-3.0-or-later
// A database written by an earlier kovani-server opens with its records intact and its
// indexes brought up to date.
#include "storage/sql_server_storage.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The schema as the service wrote it at version 2, with two accounts that each hold a wallet
// and a transaction.
void writeVersionTwoDatabase(const QString &path)
{
    // Its own connection name keeps this fixture apart from any connection the storage opens on
    // the same file.
    const QString name = QStringLiteral("schema-upgrade-fixture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        const QStringList statements = {
            "CREATE TABLE schema_version (version INTEGER NOT NULL)",
            "CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT NOT NULL UNIQUE,"
            " display_name TEXT NOT NULL, password_hash TEXT NOT NULL, verified INTEGER NOT NULL DEFAULT 0,"
            " avatar BLOB, avatar_updated_at TEXT, change_seq BIGINT NOT NULL DEFAULT 0, created_ms BIGINT NOT NULL)",
            "CREATE TABLE email_codes (account_id BIGINT NOT NULL, purpose TEXT NOT NULL, code_hash TEXT NOT NULL,"
            " expires_ms BIGINT NOT NULL, attempts INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (account_id, purpose))",
            "CREATE TABLE sessions (id INTEGER PRIMARY KEY AUTOINCREMENT, account_id BIGINT NOT NULL,"
            " family TEXT NOT NULL, access_hash TEXT NOT NULL UNIQUE, refresh_hash TEXT NOT NULL UNIQUE,"
            " access_expires_ms BIGINT NOT NULL, refresh_expires_ms BIGINT NOT NULL, replaced_ms BIGINT,"
            " successor_box BLOB, device TEXT NOT NULL, device_name TEXT NOT NULL, created_ms BIGINT NOT NULL)",
            "CREATE INDEX sessions_family ON sessions (family)",
            "CREATE INDEX sessions_account ON sessions (account_id)",
            "CREATE TABLE records (account_id BIGINT NOT NULL, kind TEXT NOT NULL, record_id TEXT NOT NULL,"
            " updated_us BIGINT NOT NULL, deleted INTEGER NOT NULL, wallet_id TEXT NOT NULL, body TEXT NOT NULL,"
            " seq BIGINT NOT NULL, PRIMARY KEY (account_id, kind, record_id))",
            "CREATE INDEX records_feed ON records (account_id, seq)",
            "CREATE INDEX records_by_id ON records (kind, record_id)",
            "CREATE TABLE mail_outbox (id INTEGER PRIMARY KEY AUTOINCREMENT, recipient TEXT NOT NULL,"
            " subject TEXT NOT NULL, body TEXT NOT NULL, created_ms BIGINT NOT NULL,"
            " next_attempt_ms BIGINT NOT NULL, expires_ms BIGINT NOT NULL, attempts INTEGER NOT NULL DEFAULT 0)",
            "CREATE INDEX mail_outbox_due ON mail_outbox (next_attempt_ms)",
            "INSERT INTO schema_version (version) VALUES (1), (2)",
            "INSERT INTO accounts (id, email, display_name, password_hash, change_seq, created_ms) VALUES"
            " (1, 'a@example.com', 'A', 'hash', 2, 0), (2, 'b@example.com', 'B', 'hash', 2, 0)",
            "INSERT INTO records VALUES (1, 'wallet', 'wa', 1, 0, 'wa', '{\"id\":\"wa\"}', 1),"
            " (1, 'transaction', 'ta', 1, 0, 'wa', '{\"id\":\"ta\"}', 2),"
            " (2, 'wallet', 'wb', 1, 0, 'wb', '{\"id\":\"wb\"}', 1),"
            " (2, 'transaction', 'tb', 1, 0, 'wb', '{\"id\":\"tb\"}', 2)",
        };
        for (const QString &sql : statements) {
            QSqlQuery q(db);
            // ASSERT in a void function returns at the first failing statement and reports its SQL
            // error.
            ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

QStringList indexesOfRecords(const QString &path)
{
    const QString name = QStringLiteral("schema-upgrade-check");
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        // "sql IS NOT NULL" drops SQLite's automatic primary-key index, which has no SQL text, so
        // only declared indexes are compared.
        EXPECT_TRUE(q.exec("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'records'"
                           " AND sql IS NOT NULL ORDER BY name"));
        while (q.next())
            names.append(q.value(0).toString());
    }
    QSqlDatabase::removeDatabase(name);
    return names;
}

TEST(SchemaUpgrade, VersionTwoKeepsItsRecordsAndIndexesOnlyWalletIds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("server.db");
    writeVersionTwoDatabase(path);
    {
        SqlServerStorage::Opened opened = SqlServerStorage::open({StorageLocation::Kind::Sqlite, path, {}});
        ASSERT_TRUE(opened.storage) << opened.error.toStdString();
        SqlServerStorage &storage = *opened.storage;

        // Account 1's two records come back in seq order: "wa" (seq 1), then "ta" (seq 2).
        const RecordPage page = storage.changesSince(1, 0, 10);
        ASSERT_EQ(page.records.size(), 2);
        EXPECT_EQ(page.records.at(0).recordId, "wa");
        EXPECT_EQ(page.records.at(1).recordId, "ta");
        EXPECT_EQ(storage.walletIdsOf(2), QSet<QString>{"wb"});
        // The check that keeps one account off another's wallets still finds them.
        EXPECT_EQ(storage.walletIdsOfOthers(1, {"wa", "wb", "unknown"}), QSet<QString>{"wb"});
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro arguments.
    EXPECT_EQ(indexesOfRecords(path), (QStringList{"records_feed", "records_wallet_ids"}));

    // Opening again finds the schema current and changes nothing.
    SqlServerStorage::Opened again = SqlServerStorage::open({StorageLocation::Kind::Sqlite, path, {}});
    ASSERT_TRUE(again.storage) << again.error.toStdString();
    EXPECT_EQ(again.storage->changesSince(2, 0, 10).records.size(), 2);
}

} // namespace
