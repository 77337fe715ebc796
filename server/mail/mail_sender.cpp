// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail/mail_sender.h"

#include "storage/server_storage.h"
#include "time/clock.h"

#include <chrono>
#include <cstdio>

namespace {

qint64 nowMs()
{
    // Current time in milliseconds, the scale of the due and claim times passed to storage.
    return SystemClock().now().milliseconds();
}

// Mails claimed per round. A full batch makes sendDue() go round again at once, since more may be
// due.
constexpr int kBatch = 20;

} // namespace

MailSender::MailSender(ServerStorage &storage, std::unique_ptr<MailTransport> transport, Settings settings)
    : m_storage(storage), m_transport(std::move(transport)), m_settings(settings)
{
    // The worker starts inside the constructor, so every member it uses must already be set; it
    // runs run() until m_stop is set.
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->setObjectName(QStringLiteral("kovani-mail"));
    m_thread->start();
}

MailSender::~MailSender()
{
    {
        std::lock_guard lock(m_lock);
        // Because the flag is set under the lock, run() cannot miss it between checking the
        // predicate and starting to wait.
        m_stop = true;
    }
    m_woken.notify_all();
    // Waits for a delivery under way to end, either finished or aborted through the stop flag the
    // transport watches.
    m_thread->wait();
}

void MailSender::wake()
{
    {
        std::lock_guard lock(m_lock);
        m_wake = true;
    }
    m_woken.notify_all();
}

void MailSender::run()
{
    while (!m_stop) {
        // If storage throws, the loop still waits the idle interval before trying again instead of
        // spinning.
        qint64 waitMs = m_settings.idleCheckMs;
        try {
            waitMs = sendDue();
        } catch (const StorageError &e) {
            std::fprintf(stderr, "kovani-server: mail outbox: %s\n", e.what());
        }
        std::unique_lock lock(m_lock);
        // Sleeps until the next due time, a wake() or a stop; the predicate also ignores spurious
        // wake-ups.
        m_woken.wait_for(lock, std::chrono::milliseconds(qMax<qint64>(0, waitMs)), [this] { return m_stop || m_wake; });
        // Because of this reset, a wake() made during sendDue() cuts the next wait short only
        // once.
        m_wake = false;
    }
}

qint64 MailSender::sendDue()
{
    for (;;) {
        const qint64 now = nowMs();
        if (const int dropped = m_storage.dropExpiredMail(now); dropped > 0)
            std::fprintf(stderr, "kovani-server: gave up on %d e-mail(s) that could not be sent in time\n", dropped);
        const QList<OutboxMail> due = m_storage.claimDueMail(now, now + m_settings.claimMs, kBatch);
        for (const OutboxMail &mail : due) {
            if (m_stop) {
                // Not tried: the next server to start may send it at once.
                m_storage.deferMail(mail.id, now);
                continue;
            }
            const MailDelivery result = m_transport->deliver(mail, m_stop);
            if (result.outcome == MailDelivery::Outcome::Retry) {
                // 10 s, 20 s, 40 s ... up to the longest wait.
                const int doublings = qMin(mail.attempts - 1, 20);
                // With the defaults, attempt 6 gives 10 s shifted 5 times, which is 320 s, capped
                // to 300 s; the limit of 20 doublings keeps the shift within qint64.
                const qint64 wait = qMin(m_settings.firstRetryMs << doublings, m_settings.longestRetryMs);
                // The wait is counted from after the attempt rather than from the start of the
                // round, since one delivery can take up to a minute.
                m_storage.deferMail(mail.id, nowMs() + wait);
                std::fprintf(stderr, "kovani-server: e-mail not sent yet (attempt %d): %s\n", mail.attempts,
                             qPrintable(result.detail));
            } else {
                if (result.outcome == MailDelivery::Outcome::GiveUp)
                    std::fprintf(stderr, "kovani-server: e-mail refused by the mail server: %s\n",
                                 qPrintable(result.detail));
                // Both Sent and GiveUp delete the mail from the outbox.
                m_storage.removeMail(mail.id);
            }
        }
        if (due.size() < kBatch) {
            const std::optional<qint64> next = m_storage.nextMailDue();
            // A mail due in 5 s gives a wait of 5000 ms, one already due gives 0, and one due
            // later than idleCheckMs is cut to idleCheckMs.
            return next ? qBound<qint64>(0, *next - nowMs(), m_settings.idleCheckMs) : m_settings.idleCheckMs;
        }
    }
}
