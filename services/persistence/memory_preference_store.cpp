// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/memory_preference_store.h"

std::optional<PreferenceValue> MemoryPreferenceStore::value(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

void MemoryPreferenceStore::commit(PreferenceBatchBuilder build)
{
    ++m_commits;
    m_unsaved.append(build());
    if (!m_failure.isEmpty()) {
        setSaveError(m_failure);
        return;
    }
    for (const PreferenceBatch &batch : std::as_const(m_unsaved)) {
        for (const auto &w : batch.writes()) {
            if (w.value)
                m_values.insert(w.key, *w.value);
            else
                m_values.remove(w.key);
        }
    }
    m_unsaved.clear();
    setSaveError({});
}
