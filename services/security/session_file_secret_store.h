// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "security/secret_store.h"

#include <QString>

// Keeps the session in one file that only this user can read (mode 0600), for command-line use
// on machines without a credential vault, and only when the user asks for it.
class SessionFileSecretStore final : public SecretStore
{
public:
    explicit SessionFileSecretStore(QString path);
    // Where a data folder keeps its session file.
    [[nodiscard]] static QString pathIn(const QString &dataFolder);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    [[nodiscard]] const QString &path() const { return m_path; }
    // Deletes the whole file.
    [[nodiscard]] bool erase();

private:
    [[nodiscard]] QHash<QString, QString> load() const;
    void save(const QHash<QString, QString> &entries) const;

    QString m_path;
};
