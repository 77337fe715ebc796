// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/preference_writer.h"

#include "persistence/damaged_file.h"
#include "persistence/legacy_conversion.h"
#include "persistence/preference_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <limits>
#include <utility>

namespace {
// Whether `values` already has what `write` asks for. A key that is not pending holds the
// same value on disk as in memory, and then rewriting it would only cost time: most commits
// leave most keys as they were.
bool holds(const QHash<QString, PreferenceValue> &values, const PreferenceBatch::Write &write)
{
    // A removal (no value) is already satisfied when the key is absent; a set is satisfied only
    // when the key is present with an equal value.
    const auto it = values.constFind(write.key);
    if (!write.value)
        return it == values.constEnd();
    return it != values.constEnd() && *it == *write.value;
}
} // namespace

PreferenceWriter::PreferenceWriter(QString filePath, QString legacyFilePath, std::function<void()> saveStateChanged)
    : m_filePath(std::move(filePath)), m_legacyFilePath(std::move(legacyFilePath)),
      m_saveStateChanged(std::move(saveStateChanged))
{
}

PreferenceWriter::~PreferenceWriter() { stop(); }

PreferenceWriter::Started PreferenceWriter::start()
{
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->setObjectName(QStringLiteral("kovani-preferences"));
    m_thread->start();
    std::unique_lock lock(m_mutex);
    // run() sets m_started whether opening worked or not, then notifies m_progress, so this wait
    // always ends with the error or warning.
    m_progress.wait(lock, [this] { return m_started.has_value(); });
    return *m_started;
}

void PreferenceWriter::enqueue(PreferenceBatchBuilder build)
{
    {
        std::lock_guard lock(m_mutex);
        // m_enqueued counts every commit handed over; value() compares it with m_built to know
        // when all of them are built.
        m_queue.push_back(std::move(build));
        ++m_enqueued;
    }
    m_work.notify_one();
}

std::optional<PreferenceValue> PreferenceWriter::value(const QString &key) const
{
    // A builder that read the store would wait for itself here.
    Q_ASSERT(QThread::currentThread() != m_thread.get());
    std::unique_lock lock(m_mutex);
    // Waits until every builder queued so far has run, so the value includes each commit made
    // before this call; without a running worker no builder will run and the values as last set
    // are returned.
    m_progress.wait(lock, [this] { return m_built == m_enqueued || !m_running; });
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

bool PreferenceWriter::flush()
{
    std::unique_lock lock(m_mutex);
    // Without a worker no further attempt can happen, so the answer comes from the last recorded
    // attempt.
    if (!m_running)
        return !m_unsavedReason;
    // idle() stays false while the worker holds a swapped-out queue (m_busy), so this also waits
    // for an attempt already under way.
    m_progress.wait(lock, [this] { return idle(); });
    if (!m_unsavedReason)
        return true;
    // The cause may be gone by now (space freed, device back): one more try before
    // reporting, so that a flush before exit saves whatever can be saved.
    m_retry = true;
    m_work.notify_one();
    m_progress.wait(lock, [this] { return idle(); });
    return !m_unsavedReason;
}

bool PreferenceWriter::readRows(const QString &list, const RowVisitor &visit, QString *error) const
{
    // Copied under the lock so the merge below, and every call of visit, runs without holding it.
    PendingChanges::List pending;
    QSet<qint64> setAside;
    {
        std::unique_lock lock(m_mutex);
        // Waiting for idle means no attempt sits between storing to the file and clearing
        // m_unsaved, so the file and the pending copy agree on what is stored.
        m_progress.wait(lock, [this] { return idle() || !m_running; });
        pending = m_unsaved.lists.value(list);
        for (const AsideRow &aside : m_unsaved.asides) {
            if (aside.list == list)
                setAside.insert(aside.position);
        }
    }
    // The stored rows with what is not stored yet laid over them, both in position order.
    auto next = pending.rows.cbegin();
    // Visits pending rows below `position`, which the file does not have; an entry without text
    // marks a removed row. Example: stored 1 and 3, pending 2 set, 3 removed, 5 set: the file
    // gives 1, this gives 2, the entry at 3 hides the stored row, and the final call gives 5, so
    // the visit order is 1, 2, 5.
    const auto visitPendingBefore = [&](qint64 position) {
        for (; next != pending.rows.cend() && next.key() < position; ++next) {
            if (*next)
                visit(next.key(), **next);
        }
    };
    // A pending clear means no stored row of the list survives, so the file is not read and only
    // pending rows are visited.
    if (!pending.cleared) {
        const bool read = PreferenceDatabase::readRows(m_filePath, list, [&](qint64 position, QByteArrayView text) {
            visitPendingBefore(position);
            // A pending entry at a stored position replaces that row, or hides it when it has no
            // text.
            if (next != pending.rows.cend() && next.key() == position) {
                if (*next)
                    visit(position, **next);
                ++next;
            } else if (!setAside.contains(position)) {
                visit(position, text);
            }
        }, error);
        if (!read)
            return false;
    }
    visitPendingBefore(std::numeric_limits<qint64>::max());
    return true;
}

std::optional<QList<AsideRow>> PreferenceWriter::rowsSetAside(QString *error) const
{
    {
        std::unique_lock lock(m_mutex);
        // Waits so the file holds what the attempts so far stored; asides still pending are not
        // yet in the file and are not returned.
        m_progress.wait(lock, [this] { return idle() || !m_running; });
    }
    return PreferenceDatabase::readAside(m_filePath, error);
}

std::optional<QString> PreferenceWriter::unsavedReason() const
{
    std::lock_guard lock(m_mutex);
    return m_unsavedReason;
}

void PreferenceWriter::stop()
{
    if (!m_thread)
        return;
    if (!flush()) {
        qWarning("Preferences: closing with changes that could not be saved: %s",
                 qUtf8Printable(unsavedReason().value_or(QString())));
    }
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so the worker's wait predicate sees it; anything queued since the
        // flush is still built and stored before the loop ends.
        m_stopping = true;
    }
    m_work.notify_one();
    m_thread->wait();
    m_thread.reset();
}

namespace {
// The warning for a damaged file that was kept aside.
QString keptAsideWarning(const QString &path, const QString &detail, const QString &kept)
{
    qWarning("Preferences: %s is damaged (%s); it was kept as %s and a fresh file was created",
             qUtf8Printable(path), qUtf8Printable(detail), qUtf8Printable(kept));
    return QStringLiteral("Your saved preferences were damaged and could not be read. They were "
                          "kept as %1 and Kovani started with fresh preferences.")
        .arg(QDir::toNativeSeparators(kept));
}
} // namespace

PreferenceWriter::Started PreferenceWriter::convertLegacyFile()
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(m_filePath).absolutePath());
    Started started;
    if (m_legacyFilePath.isEmpty() || !QFile::exists(m_legacyFilePath))
        return started;
    if (QFile::exists(m_filePath)) {
        // Left by a conversion that ended after the new file took over.
        for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm"), QString()}) {
            // The empty suffix is the earlier file itself, removed after its -wal and -shm files;
            // a failed removal is only logged.
            QFile leftover(m_legacyFilePath + suffix);
            if (leftover.exists() && !leftover.remove())
                qWarning("Preferences: %s could not be removed: %s", qUtf8Printable(leftover.fileName()),
                         qUtf8Printable(leftover.errorString()));
        }
        return started;
    }
    const LegacyConversion::Outcome outcome = LegacyConversion::convert(m_legacyFilePath, m_filePath);
    switch (outcome.status) {
    case LegacyConversion::Outcome::Status::converted:
        qWarning("Preferences: the data in %s was converted to one row per record", qUtf8Printable(folder));
        break;
    // The earlier file is moved aside and the store starts without its contents, with a warning;
    // if it cannot be moved, the store cannot start.
    case LegacyConversion::Outcome::Status::damaged: {
        QString moveError;
        const std::optional<QString> kept = keepDamagedFile(m_legacyFilePath, &moveError);
        if (!kept) {
            started.error = QStringLiteral("The preferences file in %1 is damaged and could not be set aside: %2.")
                                .arg(folder, moveError);
            break;
        }
        started.warning = keptAsideWarning(m_legacyFilePath, outcome.detail, *kept);
        break;
    }
    // Nothing is moved, so the next start finds the earlier file again and retries.
    case LegacyConversion::Outcome::Status::failed:
        started.error = QStringLiteral("The data in %1 could not be converted for this version of Kovani: %2. "
                                       "It was left as it was, and Kovani will try again when it starts next.")
                            .arg(folder, outcome.detail);
        break;
    }
    return started;
}

PreferenceWriter::Started PreferenceWriter::openFile(PreferenceDatabase &database)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(m_filePath).absolutePath());
    // Conversion runs first so open() checks the file it wrote; a conversion error ends the start
    // before anything is opened.
    Started started = convertLegacyFile();
    if (!started.error.isEmpty())
        return started;
    PreferenceDatabase::OpenOutcome outcome = database.open();
    if (outcome.status == PreferenceDatabase::OpenStatus::Damaged) {
        database.close();
        QString moveError;
        const std::optional<QString> kept = keepDamagedFile(m_filePath, &moveError);
        if (!kept) {
            started.error = QStringLiteral("The preferences file in %1 is damaged and could not be set aside: %2.")
                                .arg(folder, moveError);
            return started;
        }
        started.warning = keptAsideWarning(m_filePath, outcome.detail, *kept);
        // Opens a fresh file in place of the one moved aside; the check below turns any outcome
        // but Ok into an error.
        outcome = database.open();
    }
    if (outcome.status != PreferenceDatabase::OpenStatus::Ok) {
        started.error = QStringLiteral("The preferences in %1 could not be opened: %2.").arg(folder, outcome.detail);
        return started;
    }
    QString loadError;
    std::optional<QHash<QString, PreferenceValue>> values = database.loadValues(&loadError);
    if (!values) {
        started.error = QStringLiteral("The preferences in %1 could not be read: %2.").arg(folder, loadError);
        return started;
    }
    std::lock_guard lock(m_mutex);
    m_values = std::move(*values);
    return started;
}

void PreferenceWriter::run()
{
    PreferenceDatabase database(m_filePath);
    {
        Started started = openFile(database);
        std::lock_guard lock(m_mutex);
        // m_running is true only when opening succeeded; otherwise no commit is ever built or
        // stored.
        m_running = started.error.isEmpty();
        m_started = std::move(started);
    }
    m_progress.notify_all();
    if (!m_running)
        return;

    PendingChanges &unsaved = m_unsaved; // changed only here, under the lock where readers look
    for (;;) {
        std::deque<PreferenceBatchBuilder> builders;
        {
            std::unique_lock lock(m_mutex);
            m_work.wait(lock, [this] { return !m_queue.empty() || m_retry || m_stopping; });
            // Stopping ends the loop only once nothing is queued and no retry is asked, so commits
            // queued before stop() are still attempted.
            if (m_queue.empty() && !m_retry)
                break;
            // Takes the whole queue at once so the builders run without the lock and enqueue()
            // never waits for them.
            builders.swap(m_queue);
            m_retry = false;
            m_busy = true;
        }
        for (PreferenceBatchBuilder &build : builders) {
            const PreferenceBatch batch = build();
            build = nullptr; // let go of the snapshot it captured
            // Later commits win per key, so merged pending changes always equal the state
            // after the newest commit: storing them never shows a mix of two commits.
            // Only this thread changes m_values, so it may read it without the lock.
            for (const PreferenceBatch::Write &write : batch.writes()) {
                // The pending check matters within one batch: with x stored as 0, a batch setting
                // x to 1 and then to 0 makes x pending as 1; m_values still holds 0 until the
                // batch is applied below, so without the check the second write would be skipped
                // and 1 stored.
                if (!unsaved.values.contains(write.key) && holds(m_values, write))
                    continue;
                unsaved.values.insert(write.key, write.value);
            }
            {
                std::lock_guard lock(m_mutex);
                unsaved.addRows(batch); // under the lock: readers of rows look at what is unsaved
                for (const PreferenceBatch::Write &write : batch.writes()) {
                    if (write.value)
                        m_values.insert(write.key, *write.value);
                    else
                        m_values.remove(write.key);
                }
                ++m_built;
            }
            m_progress.notify_all();
        }

        QString reason;
        // With nothing pending no transaction is tried; on failure everything stays pending and
        // merges with later commits into the next attempt.
        const bool stored = !unsaved.isEmpty() && database.store(unsaved, &reason);
        std::optional<QString> now, before;
        {
            std::lock_guard lock(m_mutex);
            // Cleared only after success and under the lock, so a reader waiting for idle never
            // sees a row missing from both file and pending changes.
            if (stored)
                unsaved.clear();
            now = unsaved.isEmpty() ? std::nullopt : std::optional<QString>(reason);
            // The previous reason serves only to detect transitions, so the logs below appear once
            // per change, not per failed attempt.
            before = std::exchange(m_unsavedReason, now);
            m_busy = false;
        }
        m_progress.notify_all();
        if (now && !before)
            qWarning("Preferences: changes could not be saved: %s", qUtf8Printable(*now));
        else if (!now && before)
            qWarning("Preferences: the changes that could not be saved earlier are now saved");
        // Optionals compare by value, so this also fires when one failure reason replaces another,
        // such as a full disk becoming an unwritable file.
        if (now != before && m_saveStateChanged)
            m_saveStateChanged();
    }

    database.close();
    {
        std::lock_guard lock(m_mutex);
        // value() and the row reads also wait for !m_running, so they return instead of waiting on
        // a worker that has ended.
        m_running = false;
    }
    m_progress.notify_all();
}
