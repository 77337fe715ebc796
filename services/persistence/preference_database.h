// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persistence/preference_store.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

// Changes not yet stored: the latest value of each key, or none where the key is removed.
using PreferenceChanges = QHash<QString, std::optional<PreferenceValue>>;

// One SQLite connection to a preferences file. A connection belongs to the thread that
// made it, so an object of this class is created, used and destroyed on one thread.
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
    ~PreferenceDatabase();
    PreferenceDatabase(const PreferenceDatabase &) = delete;
    PreferenceDatabase &operator=(const PreferenceDatabase &) = delete;

    // Opens and checks the file, sets up durable journaling and creates the table.
    [[nodiscard]] OpenOutcome open();
    void close();

    // Every stored value, or none with `error` set. Rows that cannot be read are skipped.
    [[nodiscard]] std::optional<QHash<QString, PreferenceValue>> load(QString *error);

    // Stores all changes in one transaction. On failure nothing is stored and `reason`
    // says why, in words for the user.
    [[nodiscard]] bool store(const PreferenceChanges &changes, QString *reason);

private:
    QString m_filePath;
    QString m_connectionName;
    QSqlDatabase m_db;
    std::optional<QSqlQuery> m_upsert;
    std::optional<QSqlQuery> m_remove;
};
