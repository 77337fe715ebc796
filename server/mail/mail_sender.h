// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mail/mail_transport.h"

#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

class ServerStorage;

// Delivers the outbox on a thread of its own: due mails are claimed for a while (so that
// several servers on one database do not send the same mail twice), handed to the transport,
// then deleted; a failed attempt is retried later and later until the mail expires. Mails
// left by a stopped server are picked up when the next one starts.
class MailSender
{
public:
    struct Settings {
        qint64 firstRetryMs = 10'000;
        qint64 longestRetryMs = 5 * 60'000;
        qint64 claimMs = 2 * 60'000;          // longer than one attempt can take
        qint64 lifetimeMs = 15 * 60'000;      // codes live 10 minutes
        qint64 idleCheckMs = 60'000;          // looks at the table this often without a wake-up
    };

    MailSender(ServerStorage &storage, std::unique_ptr<MailTransport> transport, Settings settings);
    ~MailSender();
    MailSender(const MailSender &) = delete;
    MailSender &operator=(const MailSender &) = delete;

    // A mail was queued: look now rather than at the next due time.
    void wake();
    [[nodiscard]] const Settings &settings() const { return m_settings; }

private:
    void run();
    // Sends what is due; returns when to look again (milliseconds from now).
    [[nodiscard]] qint64 sendDue();

    ServerStorage &m_storage;
    std::unique_ptr<MailTransport> m_transport;
    Settings m_settings;
    std::mutex m_lock;
    std::condition_variable m_woken;
    bool m_wake = false;
    std::atomic_bool m_stop{false};
    std::unique_ptr<QThread> m_thread;
};
