// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persistence/pending_changes.h"
#include "persistence/preference_store.h"

#include <QHash>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class PreferenceDatabase;

// The single worker thread of a durable preference store. It opens the file (converting one
// of the earlier format first), builds the queued commits in order, keeps the in-memory
// values, and stores what is not yet stored in one transaction per attempt. A failed attempt leaves the changes pending; they are tried again with the
// next commit and on flush().
class PreferenceWriter
{
public:
    struct Started
    {
        QString error;   // the store cannot be used
        QString warning; // it can, but the user should know something
    };

    // `saveStateChanged` runs on the worker thread whenever unsavedReason() may have changed.
    // A file of the earlier format at `legacyFilePath` is converted when `filePath` is missing.
    PreferenceWriter(QString filePath, QString legacyFilePath, std::function<void()> saveStateChanged);
    ~PreferenceWriter();
    PreferenceWriter(const PreferenceWriter &) = delete;
    PreferenceWriter &operator=(const PreferenceWriter &) = delete;

    // Starts the thread, which opens and loads the file. Blocks until that is done.
    [[nodiscard]] Started start();

    // Queues a commit and returns at once.
    void enqueue(PreferenceBatchBuilder build);

    // The value after every commit queued so far; waits for queued builders to run.
    [[nodiscard]] std::optional<PreferenceValue> value(const QString &key) const;

    // Waits for the queued commits to be tried, then reads the rows of `list` on the calling
    // thread: the stored ones with those not stored yet laid over them. False with `error`
    // set when the file could not be read.
    bool readRows(const QString &list, const RowVisitor &visit, QString *error) const;
    // The rows set aside by the commits stored so far.
    [[nodiscard]] std::optional<QList<AsideRow>> rowsSetAside(QString *error) const;

    // Waits for every queued commit to be tried, tries once more if something is still
    // unsaved, and says whether everything is stored.
    bool flush();

    // Why changes are unsaved, or none when everything is stored.
    [[nodiscard]] std::optional<QString> unsavedReason() const;

    // Flushes, then ends the thread and closes the file.
    void stop();

private:
    void run();
    [[nodiscard]] Started convertLegacyFile();
    [[nodiscard]] Started openFile(PreferenceDatabase &database);
    [[nodiscard]] bool idle() const { return m_queue.empty() && !m_retry && !m_busy; }

    const QString m_filePath;
    const QString m_legacyFilePath;
    const std::function<void()> m_saveStateChanged;
    std::unique_ptr<QThread> m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_work;             // the worker waits for commits, retries or stop
    mutable std::condition_variable m_progress; // callers wait for builds and attempts
    std::deque<PreferenceBatchBuilder> m_queue;
    QHash<QString, PreferenceValue> m_values;
    PendingChanges m_unsaved; // only the worker changes it, under the lock
    quint64 m_enqueued = 0;
    quint64 m_built = 0;
    bool m_busy = false;
    bool m_retry = false;
    bool m_stopping = false;
    bool m_running = false;
    std::optional<Started> m_started;
    std::optional<QString> m_unsavedReason;
};
