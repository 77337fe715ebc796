// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// The credential vault could not be reached or refused the operation. A missing entry is not
// an error: reads yield none for it.
class SecretStoreError : public std::runtime_error
{
public:
    explicit SecretStoreError(const QString &reason) : std::runtime_error(reason.toStdString()), m_reason(reason) {}
    [[nodiscard]] const QString &reason() const { return m_reason; }

private:
    QString m_reason;
};
