// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview_prefs/dismissed_subscriptions.h"

#include "persistence/preference_store.h"

#include <algorithm>

namespace {
const QString kDismissedKey = QStringLiteral("kovani.subscriptions.dismissed");
}

DismissedSubscriptions::DismissedSubscriptions(PreferenceStore *prefs, QObject *parent)
    : QObject(parent), m_prefs(prefs)
{
}

void DismissedSubscriptions::init()
{
    load();
}

void DismissedSubscriptions::load()
{
    m_loaded = true;
    if (!m_prefs)
        return;
    const qsizetype before = m_keys.size();
    for (const QString &key : m_prefs->textList(kDismissedKey).value_or(QStringList{})) {
        if (!key.isEmpty())
            m_keys.insert(key);
    }
    if (m_keys.size() != before)
        Q_EMIT changed();
}

void DismissedSubscriptions::store()
{
    if (!m_prefs)
        return;
    QStringList list(m_keys.cbegin(), m_keys.cend());
    // A stable order keeps the stored text the same for the same set.
    std::sort(list.begin(), list.end());
    PreferenceBatch batch;
    batch.set(kDismissedKey, list);
    m_prefs->commit(std::move(batch));
}

bool DismissedSubscriptions::dismiss(const QString &key)
{
    // The whole set is written back, so the stored keys must be in it first.
    if (!m_loaded)
        load();
    if (key.isEmpty() || m_keys.contains(key))
        return false;
    m_keys.insert(key);
    store();
    Q_EMIT changed();
    return true;
}

bool DismissedSubscriptions::restore(const QString &key)
{
    if (!m_loaded)
        load();
    if (!m_keys.remove(key))
        return false;
    store();
    Q_EMIT changed();
    return true;
}
