// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Delivers the service's e-mails (codes and notices). Implementations are thread-safe.
class CodeMailer
{
public:
    virtual ~CodeMailer() = default;
    // False when the message could not be handed on.
    [[nodiscard]] virtual bool send(const QString &to, const QString &subject, const QString &text) = 0;
};
