// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mail/code_mailer.h"
#include "mail/smtp_settings.h"

// Sends each e-mail with its own short SMTP conversation (STARTTLS or TLS, AUTH PLAIN when a
// user is set). Blocking: it runs on the request's worker thread.
class SmtpMailer final : public CodeMailer
{
public:
    explicit SmtpMailer(SmtpSettings settings);
    bool send(const QString &to, const QString &subject, const QString &text) override;

private:
    SmtpSettings m_settings;
};
