// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mail/code_mailer.h"

// Development mode: prints each e-mail to the server's console instead of sending it.
class ConsoleMailer final : public CodeMailer
{
public:
    bool send(const QString &to, const QString &subject, const QString &text) override;
};
