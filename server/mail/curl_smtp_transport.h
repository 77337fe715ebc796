// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mail/mail_transport.h"
#include "mail/smtp_settings.h"

// Sends through an SMTP server with libcurl: STARTTLS (required, not opportunistic), TLS from
// the first byte, or plain on this machine only; AUTH when a user is set.
class CurlSmtpTransport final : public MailTransport
{
public:
    explicit CurlSmtpTransport(SmtpSettings settings);
    [[nodiscard]] MailDelivery deliver(const OutboxMail &mail, const std::atomic_bool &stop) override;

    // The message as it goes after DATA, lines ending in CRLF (libcurl escapes leading dots).
    [[nodiscard]] static QByteArray messageText(const QString &from, const OutboxMail &mail);

private:
    SmtpSettings m_settings;
};
