// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mail/code_mailer.h"

#include <functional>

class ServerStorage;

// The service's e-mails outside development mode: each goes into the outbox table, in the
// request's own time, and the sender thread delivers it. A request never waits for SMTP.
class OutboxMailer final : public CodeMailer
{
public:
    // `lifetimeMs`: how long a mail is worth delivering (its code expires sooner).
    OutboxMailer(ServerStorage &storage, qint64 lifetimeMs, std::function<void()> wake);
    bool send(const QString &to, const QString &subject, const QString &text) override;

private:
    ServerStorage &m_storage;
    qint64 m_lifetimeMs;
    std::function<void()> m_wake;
};
