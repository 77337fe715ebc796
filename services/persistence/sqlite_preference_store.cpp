// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/sqlite_preference_store.h"

#include "persistence/preference_writer.h"

#include <QDir>
#include <QLockFile>
#include <QThread>

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::open(const QString &folder)
{
    OpenResult result;
    if (folder.isEmpty()) {
        result.error = QStringLiteral("No data folder was given.");
        return result;
    }
    const QDir dir(folder);
    const QString shown = QDir::toNativeSeparators(dir.absolutePath());
    if (!QDir().mkpath(dir.absolutePath())) {
        result.error = QStringLiteral("The data folder %1 could not be created. Check that its parent "
                                      "folder exists and can be written.")
                           .arg(shown);
        return result;
    }

    auto lock = std::make_unique<QLockFile>(dir.absoluteFilePath(QLatin1String(LockFileName)));
    // The lock is held for the whole run, so it must never go stale by age; a lock left by
    // a process that no longer runs is still detected and taken over.
    lock->setStaleLockTime(0);
    bool locked = lock->tryLock(0);
    qint64 ownerPid = 0;
    QString ownerHost, ownerApp;
    if (!locked && lock->error() == QLockFile::LockFailedError
        && !lock->getLockInfo(&ownerPid, &ownerHost, &ownerApp)) {
        // A process killed while creating its lock leaves a file without an owner, which
        // QLockFile never takes for stale. Removing it succeeds only when no running
        // process holds the file's native lock.
        locked = lock->removeStaleLockFile() && lock->tryLock(0);
    }
    if (!locked) {
        if (lock->error() == QLockFile::LockFailedError) {
            result.error = QStringLiteral("Another Kovani process is using the data folder %1. "
                                          "Close it and try again.")
                               .arg(shown);
        } else {
            result.error = QStringLiteral("The data folder %1 cannot be written. Check its permissions "
                                          "and free space.")
                               .arg(shown);
        }
        return result;
    }

    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(
        dir.absoluteFilePath(QLatin1String(FileName)), dir.absoluteFilePath(QLatin1String(LegacyFileName)),
        std::move(lock)));
    PreferenceWriter::Started started = store->m_writer->start();
    result.warning = std::move(started.warning);
    if (!started.error.isEmpty())
        result.error = std::move(started.error);
    else
        result.store = std::move(store);
    return result;
}

SqlitePreferenceStore::SqlitePreferenceStore(QString filePath, QString legacyFilePath, std::unique_ptr<QLockFile> lock)
    : m_filePath(std::move(filePath)), m_lock(std::move(lock))
{
    // Runs on the worker: the signal must reach listeners on the store's own thread.
    m_writer = std::make_unique<PreferenceWriter>(m_filePath, std::move(legacyFilePath), [this] {
        QMetaObject::invokeMethod(this, [this] { applySaveState(); }, Qt::QueuedConnection);
    });
}

SqlitePreferenceStore::~SqlitePreferenceStore()
{
    m_writer.reset();
    m_lock.reset();
}

std::optional<PreferenceValue> SqlitePreferenceStore::value(const QString &key) const
{
    return m_writer->value(key);
}

bool SqlitePreferenceStore::readRows(const QString &list, const RowVisitor &visit, QString *error) const
{
    return m_writer->readRows(list, visit, error);
}

QList<AsideRow> SqlitePreferenceStore::rowsSetAside() const
{
    QString error;
    std::optional<QList<AsideRow>> rows = m_writer->rowsSetAside(&error);
    if (!rows)
        qWarning("Preferences: the rows set aside could not be read: %s", qUtf8Printable(error));
    return rows.value_or(QList<AsideRow>());
}

void SqlitePreferenceStore::commit(PreferenceBatchBuilder build) { m_writer->enqueue(std::move(build)); }

bool SqlitePreferenceStore::flush()
{
    const bool saved = m_writer->flush();
    // Whoever flushes on the store's thread sees saveError() agree with the result at once.
    if (QThread::currentThread() == thread())
        applySaveState();
    return saved;
}

void SqlitePreferenceStore::applySaveState()
{
    const std::optional<QString> reason = m_writer->unsavedReason();
    setSaveError(reason ? QStringLiteral("Your latest changes could not be saved on this device: %1. "
                                         "Kovani will keep trying.")
                              .arg(*reason)
                        : QString());
}
