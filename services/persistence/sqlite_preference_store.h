// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persistence/preference_store.h"

#include <memory>

class PreferenceWriter;
class QLockFile;

// The durable preference store: one SQLite file in the data folder, written by a single
// worker thread in commit order, each commit in one transaction, durable once flushed.
// Record lists are rows of their own, so a commit writes only the records it changed.
// Only one process at a time may have a data folder open.
class SqlitePreferenceStore final : public PreferenceStore
{
    Q_OBJECT

public:
    struct OpenResult
    {
        std::unique_ptr<SqlitePreferenceStore> store; // none when the folder cannot be used
        QString error;                                // why there is no store, for the user
        QString warning;                              // something the user should know although it opened
    };

    static constexpr const char *FileName = "kovani.sqlite";
    // The file of earlier versions, which kept every record list as one text; converted on open.
    static constexpr const char *LegacyFileName = "preferences.sqlite";
    static constexpr const char *LockFileName = "kovani.lock";

    // Opens (creating if needed) the store in `folder`; blocks until its file is checked
    // and loaded, and converted first when the folder holds a file of the earlier format.
    // A damaged file is kept aside and a fresh one used, with a warning.
    [[nodiscard]] static OpenResult open(const QString &folder);

    // Writes every pending commit before it returns.
    ~SqlitePreferenceStore() override;

    using PreferenceStore::commit;
    [[nodiscard]] std::optional<PreferenceValue> value(const QString &key) const override;
    [[nodiscard]] bool readRows(const QString &list, const RowVisitor &visit, QString *error) const override;
    [[nodiscard]] QList<AsideRow> rowsSetAside() const override;
    // Only queues the builder; it runs on the worker thread.
    void commit(PreferenceBatchBuilder build) override;
    bool flush() override;

    [[nodiscard]] QString filePath() const { return m_filePath; }

private:
    SqlitePreferenceStore(QString filePath, QString legacyFilePath, std::unique_ptr<QLockFile> lock);
    void applySaveState();

    const QString m_filePath;
    std::unique_ptr<QLockFile> m_lock; // released only after the writer has closed the file
    std::unique_ptr<PreferenceWriter> m_writer;
};
