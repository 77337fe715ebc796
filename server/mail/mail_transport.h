// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mail/outbox_mail.h"

#include <atomic>

// Hands one e-mail to a mail server. Blocking; runs only on the outbox's sender thread.
class MailTransport
{
public:
    virtual ~MailTransport() = default;
    // `stop` turns true when the service shuts down: a long attempt should give up then.
    [[nodiscard]] virtual MailDelivery deliver(const OutboxMail &mail, const std::atomic_bool &stop) = 0;
};
