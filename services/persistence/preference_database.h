// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persistence/pending_changes.h"
#include "persistence/preference_store.h"
#include "persistence/sqlite_connection.h"

#include <QHash>

// The data file of a data folder: the preference keys, the record lists as rows, and the
// rows set aside. One connection writes it; readers open their own, on any thread.
class PreferenceDatabase
{
public:
    enum class OpenStatus { Ok, Damaged, Failed };
    struct OpenOutcome
    {
        OpenStatus status = OpenStatus::Failed;
        QString detail; // why it is damaged or failed
    };

    explicit PreferenceDatabase(QString filePath);
    PreferenceDatabase(const PreferenceDatabase &) = delete;
    PreferenceDatabase &operator=(const PreferenceDatabase &) = delete;

    // Opens (creating) and checks the file, sets up durable journaling and the tables.
    [[nodiscard]] OpenOutcome open();
    void close();

    // Every stored value, or none with `error` set. Values that cannot be read are skipped.
    [[nodiscard]] std::optional<QHash<QString, PreferenceValue>> loadValues(QString *error);

    // Stores all changes in one transaction. On failure nothing is stored and `reason`
    // says why, in words for the user.
    [[nodiscard]] bool store(const PendingChanges &changes, QString *reason);

    // Reads through a connection of its own, on the calling thread. False with `error` set
    // when the file could not be read.
    static bool readRows(const QString &filePath, const QString &list, const RowVisitor &visit, QString *error);
    static std::optional<QList<AsideRow>> readAside(const QString &filePath, QString *error);

    // The tables of a data file, on a connection that is open for writing.
    [[nodiscard]] static std::optional<SqliteError> createTables(SqliteConnection &db);
    // Every value kind as it is stored.
    struct Encoded
    {
        int kind = 0;
        QByteArray text;
    };
    [[nodiscard]] static Encoded encode(const PreferenceValue &value);
    [[nodiscard]] static std::optional<PreferenceValue> decode(int kind, QByteArrayView text);

private:
    QString m_filePath;
    SqliteConnection m_db;
    SqliteStatement m_upsert;
    SqliteStatement m_remove;
    SqliteStatement m_setRow;
    SqliteStatement m_removeRow;
};
