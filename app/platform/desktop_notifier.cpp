// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_notifier.h"

#include "time/clock.h"

#ifdef Q_OS_WIN
#include "windows/windows_channel.h"
#else
#include "freedesktop_channel.h"
#endif

#include <algorithm>
#include <limits>

namespace {

// The longest single wait: a suspended machine or a clock that was set is noticed this soon.
constexpr qint64 kLongestWaitMs = 60'000;

const Clock &systemClock()
{
    // A function-local static, built on first use and shared by every notifier constructed without
    // a clock.
    static const SystemClock clock;
    return clock;
}

std::unique_ptr<NotificationChannel> platformChannel([[maybe_unused]] QString busAddress)
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsChannel>();
#else
    // The bus address goes only to the freedesktop channel, hence [[maybe_unused]] for the Windows
    // build.
    return std::make_unique<FreedesktopChannel>(std::move(busAddress));
#endif
}

} // namespace

DesktopNotifier::DesktopNotifier(const Clock *clock, QString busAddress, QObject *parent)
    : QObject(parent), m_clock(clock ? clock : &systemClock()), m_channel(platformChannel(std::move(busAddress)))
{
    // Single-shot: arm starts the timer again each time for the soonest pending notification.
    m_timer.setSingleShot(true);
    // A coarse timer may fire slightly early or late, which suits reminders and lets the system
    // batch wakeups.
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DesktopNotifier::showDue);
}

DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::initialise(QString *error)
{
    return m_channel->available(error);
}

void DesktopNotifier::cancel(int id)
{
    // The timer is re-armed only when an id was actually pending.
    if (m_pending.remove(id))
        arm();
}

bool DesktopNotifier::schedule(int id, Instant at, const QString &title, const QString &body, QString *error)
{
    // Reminders look two weeks ahead; anything past what a timer can count is a mistake.
    if (at.milliseconds() - m_clock->now().milliseconds() > std::numeric_limits<int>::max()) {
        if (error)
            *error = QStringLiteral("too far ahead");
        return false;
    }
    // insert replaces any pending notification with the same id.
    m_pending.insert(id, {at, title, body});
    arm();
    return true;
}

void DesktopNotifier::showDue()
{
    const qint64 now = m_clock->now().milliseconds();
    // erase returns the next iterator, so entries can be removed while walking the map.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->at.milliseconds() <= now) {
            m_channel->show(it->title, it->body);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    // Whatever is still pending sets the next wait; an empty map stops the timer.
    arm();
}

void DesktopNotifier::arm()
{
    if (m_pending.isEmpty()) {
        m_timer.stop();
        return;
    }
    // The map is ordered by id, not by time, so the soonest moment has to be searched for.
    const auto soonest = std::min_element(m_pending.cbegin(), m_pending.cend(),
                                          [](const Pending &a, const Pending &b) { return a.at < b.at; });
    // Overdue entries give 0, an immediate timeout. Far ones are capped at kLongestWaitMs: a
    // notification due in 90 s waits 60 s, finds nothing due, then waits 30 s.
    const qint64 wait = std::clamp<qint64>(soonest->at.milliseconds() - m_clock->now().milliseconds(), 0, kLongestWaitMs);
    // After clamping, the wait always fits in an int.
    m_timer.start(static_cast<int>(wait));
}
