// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persistence/preference_store.h"

#include <QHash>
#include <QMap>

// Keeps preferences in memory; for tests. Can be told to fail its writes.
class MemoryPreferenceStore final : public PreferenceStore
{
    Q_OBJECT

public:
    explicit MemoryPreferenceStore(QObject *parent = nullptr) : PreferenceStore(parent) {}

    [[nodiscard]] std::optional<PreferenceValue> value(const QString &key) const override;
    [[nodiscard]] bool readRows(const QString &list, const RowVisitor &visit, QString *error) const override;
    [[nodiscard]] QList<AsideRow> rowsSetAside() const override { return m_aside; }
    void commit(PreferenceBatchBuilder build) override;
    bool flush() override { return saveError().isEmpty(); }

    // Seeds a value or a row as if an earlier run had stored it.
    void seed(const QString &key, PreferenceValue value) { m_values.insert(key, std::move(value)); }
    void seedRow(const QString &list, qint64 position, QByteArray text) { m_rows[list].insert(position, std::move(text)); }
    [[nodiscard]] bool contains(const QString &key) const { return m_values.contains(key); }
    [[nodiscard]] int commitCount() const { return m_commits; }
    [[nodiscard]] const QHash<QString, PreferenceValue> &values() const { return m_values; }
    // The stored rows of a list by position.
    [[nodiscard]] QMap<qint64, QByteArray> rows(const QString &list) const { return m_rows.value(list); }
    // How many row writes the commits so far stored (sets, removals and rows set aside).
    [[nodiscard]] qsizetype rowWriteCount() const { return m_rowWrites; }

    // While set, commits fail with this error and store nothing; they are kept and
    // retried with the next commit once the failure is cleared.
    void setFailure(const QString &error) { m_failure = error; }

private:
    void apply(const PreferenceBatch &batch);

    QHash<QString, PreferenceValue> m_values;
    QHash<QString, QMap<qint64, QByteArray>> m_rows;
    QList<AsideRow> m_aside;
    QList<PreferenceBatch> m_unsaved;
    QString m_failure;
    int m_commits = 0;
    qsizetype m_rowWrites = 0;
};
