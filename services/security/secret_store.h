// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "security/secret_store_error.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// Small protected text entries of this user in the operating system's credential vault; they
// survive restarts. Every operation throws SecretStoreError when the vault is unavailable, and
// no implementation falls back to storing anything in plain text.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // The text under `key`, or none when there is no such entry.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removing an entry that does not exist succeeds.
    virtual QCoro::Task<> remove(QString key) = 0;

    // The vault of this platform.
    [[nodiscard]] static std::unique_ptr<SecretStore> platformDefault();
};
