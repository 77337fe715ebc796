// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/session_file_secret_store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

SessionFileSecretStore::SessionFileSecretStore(QString path) : m_path(std::move(path)) {}

// Reads the whole file on every call. No file yet means no entries rather than an error, so the
// first write starts from an empty set.
QHash<QString, QString> SessionFileSecretStore::load() const
{
    QHash<QString, QString> entries;
    QFile file(m_path);
    if (!file.exists())
        return entries;
    // An unreadable file is still an error: only a file that does not exist counts as empty.
    if (!file.open(QIODevice::ReadOnly))
        throw SecretStoreError(QStringLiteral("The session file %1 cannot be read.").arg(m_path));
    // Someone else could read the tokens: refuse rather than use a file that may be copied.
    if (file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                              | QFileDevice::WriteOther))
        throw SecretStoreError(QStringLiteral("The session file %1 can be read by others; delete it and sign in again.")
                                   .arg(m_path));
    // Anything that is not a JSON object counts as damaged, including an empty file, broken text
    // or a top-level array.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        throw SecretStoreError(QStringLiteral("The session file %1 is damaged; delete it and sign in again.").arg(m_path));
    const QJsonObject object = doc.object();
    // A value that is not a string becomes empty text through toString.
    for (auto it = object.begin(); it != object.end(); ++it)
        entries.insert(it.key(), it.value().toString());
    return entries;
}

// QSaveFile writes to a temporary file and replaces the real one only on commit, so a failed step
// leaves the previous session file as it was. The owner-only mode is set before any content is
// written, and a failure at any step throws.
void SessionFileSecretStore::save(const QHash<QString, QString> &entries) const
{
    QJsonObject object;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        object.insert(it.key(), it.value());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        throw SecretStoreError(QStringLiteral("The session file %1 cannot be written.").arg(m_path));
}

QCoro::Task<std::optional<QString>> SessionFileSecretStore::read(QString key)
{
    // Every operation loads the file afresh; write and remove then change the loaded set and save
    // the whole of it.
    const QHash<QString, QString> entries = load();
    const auto it = entries.constFind(key);
    if (it == entries.cend())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<> SessionFileSecretStore::write(QString key, QString value)
{
    QHash<QString, QString> entries = load();
    entries.insert(key, value);
    save(entries);
    co_return;
}

QCoro::Task<> SessionFileSecretStore::remove(QString key)
{
    QHash<QString, QString> entries = load();
    // Saves only when the key was there, so removing a key when there is no file creates none.
    if (entries.remove(key) > 0)
        save(entries);
    co_return;
}

bool SessionFileSecretStore::erase()
{
    // True when no file is left afterwards: a file that was already missing counts as erased.
    return !QFile::exists(m_path) || QFile::remove(m_path);
}

QString SessionFileSecretStore::pathIn(const QString &dataFolder)
{
    // For example, the data folder /data gives /data/session.json.
    return QDir(dataFolder).filePath(QStringLiteral("session.json"));
}
