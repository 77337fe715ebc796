// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/memory_preference_store.h"

std::optional<PreferenceValue> MemoryPreferenceStore::value(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

// Rows come in ascending position because QMap keeps its keys sorted; an unknown list visits
// nothing and still succeeds, and `error` is never written.
bool MemoryPreferenceStore::readRows(const QString &list, const RowVisitor &visit, QString *) const
{
    const auto rows = m_rows.constFind(list);
    if (rows != m_rows.constEnd()) {
        for (auto it = rows->cbegin(); it != rows->cend(); ++it)
            visit(it.key(), *it);
    }
    return true;
}

// The batch is built and queued even while a failure is set; the first commit after the failure is
// cleared applies every queued batch in order and clears the save error.
void MemoryPreferenceStore::commit(PreferenceBatchBuilder build)
{
    ++m_commits;
    m_unsaved.append(build());
    if (!m_failure.isEmpty()) {
        setSaveError(m_failure);
        return;
    }
    for (const PreferenceBatch &batch : std::as_const(m_unsaved))
        apply(batch);
    m_unsaved.clear();
    setSaveError({});
}

void MemoryPreferenceStore::apply(const PreferenceBatch &batch)
{
    using Kind = PreferenceBatch::RowWrite::Kind;
    // Rows set aside are moved first, so they keep the text left by earlier batches rather than a
    // set or clear in this same batch; a position with no stored row is skipped.
    for (const auto &w : batch.rowWrites()) {
        if (w.kind != Kind::setAside)
            continue;
        const auto row = m_rows[w.list].constFind(w.position);
        if (row == m_rows[w.list].constEnd())
            continue;
        m_aside.append({w.list, w.position, *row, w.reason});
        m_rows[w.list].erase(row);
        ++m_rowWrites;
    }
    for (const auto &w : batch.rowWrites()) {
        switch (w.kind) {
        case Kind::set:
            m_rows[w.list].insert(w.position, w.text);
            ++m_rowWrites;
            break;
        case Kind::remove:
            m_rows[w.list].remove(w.position);
            ++m_rowWrites;
            break;
        // Clearing a list is not counted in the row writes.
        case Kind::clear:
            m_rows[w.list].clear();
            break;
        case Kind::setAside:
            break;
        }
    }
    // Values are applied after the rows; a write without a value removes its key.
    for (const auto &w : batch.writes()) {
        if (w.value)
            m_values.insert(w.key, *w.value);
        else
            m_values.remove(w.key);
    }
}
