// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "security/secret_store.h"

#include <QHash>

// Keeps vault entries in memory; for tests. Can act as a vault that cannot be reached.
class MemorySecretStore final : public SecretStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    // While set, every operation throws SecretStoreError and changes nothing.
    void setUnavailable(bool unavailable) { m_unavailable = unavailable; }
    [[nodiscard]] const QHash<QString, QString> &entries() const { return m_entries; }
    void seed(const QString &key, const QString &value) { m_entries.insert(key, value); }
    void clear() { m_entries.clear(); }

private:
    void check() const;

    QHash<QString, QString> m_entries;
    bool m_unavailable = false;
};
