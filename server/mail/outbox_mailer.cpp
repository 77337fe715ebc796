// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail/outbox_mailer.h"

#include "storage/server_storage.h"
#include "time/clock.h"

OutboxMailer::OutboxMailer(ServerStorage &storage, qint64 lifetimeMs, std::function<void()> wake)
    : m_storage(storage), m_lifetimeMs(lifetimeMs), m_wake(std::move(wake))
{
}

bool OutboxMailer::send(const QString &to, const QString &subject, const QString &text)
{
    // Stored with `now` as its first attempt time, so the mail is due at once and expires at now
    // plus `m_lifetimeMs`.
    const qint64 now = SystemClock().now().milliseconds();
    try {
        m_storage.enqueueMail(to, subject, text, now, now + m_lifetimeMs);
    } catch (const StorageError &) {
        return false;
    }
    // Wakes the sender only after the row exists; a failed insert has already returned above
    // without waking it.
    m_wake();
    return true;
}
