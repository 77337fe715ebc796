// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSemaphore>
#include <QString>

// Argon2id password hashes. At most one hash per core runs at a time: each takes 64 MiB,
// and more at once would only slow every one of them down.
class PasswordHasher
{
public:
    struct Cost {
        unsigned long long operations;
        size_t memoryBytes;
    };
    // libsodium's interactive limits: what the service runs with.
    [[nodiscard]] static Cost interactive();
    // The smallest cost libsodium accepts; only for tests that create many accounts.
    [[nodiscard]] static Cost minimal();

    explicit PasswordHasher(Cost cost);

    // Empty text when hashing failed (out of memory).
    [[nodiscard]] QString hash(const QString &password);
    [[nodiscard]] bool verify(const QString &storedHash, const QString &password);
    // Spends the time of one verification, for unknown accounts, so that timing does not tell.
    void verifyAgainstDummy(const QString &password);

private:
    Cost m_cost;
    QSemaphore m_slots;
    QString m_dummyHash;
};
