// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persistence/preference_store.h"

#include <QHash>

// Keeps preferences in memory; for tests. Can be told to fail its writes.
class MemoryPreferenceStore final : public PreferenceStore
{
    Q_OBJECT

public:
    explicit MemoryPreferenceStore(QObject *parent = nullptr) : PreferenceStore(parent) {}

    [[nodiscard]] std::optional<PreferenceValue> value(const QString &key) const override;
    void commit(PreferenceBatchBuilder build) override;
    bool flush() override { return saveError().isEmpty(); }

    // Seeds a value as if an earlier run had stored it.
    void seed(const QString &key, PreferenceValue value) { m_values.insert(key, std::move(value)); }
    [[nodiscard]] bool contains(const QString &key) const { return m_values.contains(key); }
    [[nodiscard]] int commitCount() const { return m_commits; }
    [[nodiscard]] const QHash<QString, PreferenceValue> &values() const { return m_values; }

    // While set, commits fail with this error and store nothing; they are kept and
    // retried with the next commit once the failure is cleared.
    void setFailure(const QString &error) { m_failure = error; }

private:
    QHash<QString, PreferenceValue> m_values;
    QList<PreferenceBatch> m_unsaved;
    QString m_failure;
    int m_commits = 0;
};
