// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "security/secret_store.h"

namespace QKeychain {
class Job;
}

// The vault through QtKeychain: Secret Service or KWallet on Linux, Credential Manager on
// Windows. Its plain-text fallback stays off.
class KeychainSecretStore final : public SecretStore
{
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("Kovani")) : m_service(std::move(service)) {}

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    // Starts the job and waits for it; true when it found its entry, false when there was none.
    static QCoro::Task<bool> run(QKeychain::Job &job, QString key);

    QString m_service;
};
