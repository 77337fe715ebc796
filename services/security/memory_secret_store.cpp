// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/memory_secret_store.h"

void MemorySecretStore::check() const
{
    // Every operation calls this before touching m_entries, so while unavailable nothing is read,
    // inserted or removed.
    if (m_unavailable)
        throw SecretStoreError(QStringLiteral("The vault is locked."));
}

QCoro::Task<std::optional<QString>> MemorySecretStore::read(QString key)
{
    check();
    const auto it = m_entries.constFind(key);
    // A copy of the stored text, or none when the key was never written or has been removed.
    co_return it == m_entries.cend() ? std::nullopt : std::optional<QString>(*it);
}

QCoro::Task<> MemorySecretStore::write(QString key, QString value)
{
    check();
    m_entries.insert(key, value);
    co_return;
}

QCoro::Task<> MemorySecretStore::remove(QString key)
{
    check();
    // Removing an absent key changes nothing and raises no error.
    m_entries.remove(key);
    co_return;
}
