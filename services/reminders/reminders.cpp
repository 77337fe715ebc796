// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/reminders.h"

#include "finance/finance_store.h"
#include "persistence/preference_store.h"
#include "reminders/notifier.h"
#include "time/clock.h"

#include <QDebug>

#include <algorithm>

namespace {

const QString kEnabledKey = QStringLiteral("kovani.reminder.enabled");
const QString kTimeKey = QStringLiteral("kovani.reminder.time");
const QString kTitle = QStringLiteral("Anything to add today?");
const QString kBody = QStringLiteral("Note today's spending in Kovani while you still remember it.");
// 1440 minutes, the range of stored reminder times.
constexpr qint64 kMinutesPerDay = 24 * 60;

// `time` on `date` in local time. A time inside the hour skipped when the clocks go forward
// does not exist; the reminder then fires as much later as the clocks jumped, which is what
// the wall clock reads at that moment.
QDateTime localMoment(QDate date, QTime time)
{
    const QDateTime moment(date, time, Qt::LocalTime);
    if (moment.isValid())
        return moment;
    // The wall-clock time is treated as UTC and shifted back by the offset in force just before
    // the day began. Example: the clocks jump from 02:00 to 03:00 at offset +1h, so 02:30 gives
    // 01:30 UTC, which reads 03:30 local.
    const qint64 dayStartMs = date.startOfDay(Qt::LocalTime).toMSecsSinceEpoch();
    const int offsetBefore = QDateTime::fromMSecsSinceEpoch(dayStartMs - 1, Qt::LocalTime).offsetFromUtc();
    const qint64 ms = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch() - qint64(offsetBefore) * 1000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

const Clock &fallbackClock()
{
    // Used when no clock is passed in, so m_clock is never null.
    static const SystemClock clock;
    return clock;
}

} // namespace

Reminders::Reminders(PreferenceStore *prefs, Notifier *notifier, const Clock *clock, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_notifier(notifier), m_clock(clock ? clock : &fallbackClock())
{
}

void Reminders::init()
{
    if (m_prefs) {
        if (const std::optional<bool> on = m_prefs->boolean(kEnabledKey))
            m_enabled = *on;
        if (const std::optional<qint64> stored = m_prefs->integer(kTimeKey)) {
            // A true modulo: a damaged negative value still lands on a real time of day.
            const qint64 minutes = ((*stored % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
            m_time = QTime(int(minutes / 60), int(minutes % 60));
        }
    }
    // Emitted even when nothing was stored, so listeners read the defaults.
    Q_EMIT changed();
}

void Reminders::storeEnabled()
{
    if (!m_prefs)
        return;
    PreferenceBatch batch;
    batch.set(kEnabledKey, m_enabled);
    m_prefs->commit(std::move(batch));
}

void Reminders::storeTime()
{
    if (!m_prefs)
        return;
    PreferenceBatch batch;
    // Minutes since midnight, as init reads it back: 21:30 is stored as 1290.
    batch.set(kTimeKey, qint64(m_time.hour() * 60 + m_time.minute()));
    m_prefs->commit(std::move(batch));
}

bool Reminders::canNotify()
{
    QString error;
    // The result is kept, so ensureNotifier does not ask again after a success; the error text is
    // discarded.
    m_notifierReady = m_notifier && m_notifier->initialise(&error);
    return m_notifierReady;
}

bool Reminders::setEnabled(bool on, const FinanceStore &store)
{
    if (on) {
        QString error;
        // Turning off never asks the service, and m_notifierReady keeps its last value.
        if (!m_notifier)
            error = QStringLiteral("no notification service");
        else
            m_notifierReady = m_notifier->initialise(&error);
        if (!m_notifierReady) {
            qWarning().noquote() << QStringLiteral("Reminders: permission request failed: ") + error;
            return false;
        }
    }
    m_enabled = on;
    storeEnabled();
    Q_EMIT changed();
    // Forced, so the schedule is rebuilt even though the day and the ledger did not change.
    refresh(store, true);
    return true;
}

bool Reminders::setTime(QTime time, const FinanceStore &store)
{
    if (!time.isValid())
        return false;
    // Seconds and milliseconds are dropped: 21:30:45 becomes 21:30.
    m_time = QTime(time.hour(), time.minute());
    storeTime();
    Q_EMIT changed();
    refresh(store, true);
    return true;
}

void Reminders::refresh(const FinanceStore &store, bool force)
{
    const Instant nowInstant = m_clock->now();
    const QDateTime now = nowInstant.toLocal();
    const QDate today = now.date();
    // The ledger is scanned only while reminders are on, so the signature of a switched-off
    // reminder always ends in "false".
    const bool loggedToday = m_enabled && loggedOn(store, nowInstant);

    // The signature has the form "enabled|hour:minute|year-month-day|logged", so a new day or a
    // first entry today triggers rescheduling once.
    const QString signature = (m_enabled ? QStringLiteral("true") : QStringLiteral("false")) + u'|'
        + QString::number(m_time.hour()) + u':' + QString::number(m_time.minute()) + u'|'
        + QString::number(today.year()) + u'-' + QString::number(today.month()) + u'-'
        + QString::number(today.day()) + u'|' + (loggedToday ? QStringLiteral("true") : QStringLiteral("false"));
    if (!force && signature == m_lastSignature)
        return;
    // Set before scheduling so that an identical refresh arriving meanwhile returns at once.
    m_lastSignature = signature;

    // When switched off the list is empty, so replaceNotifications only cancels.
    const QList<QDateTime> times =
        m_enabled ? upcomingReminders(m_time.hour(), m_time.minute(), loggedToday, now) : QList<QDateTime>{};
    QString error;
    if (!replaceNotifications(times, &error)) {
        // Cleared so the next refresh retries even without force.
        m_lastSignature.reset();
        qWarning().noquote() << QStringLiteral("Reminders: could not schedule: ") + error;
    }
}

bool Reminders::ensureNotifier(QString *error)
{
    if (!m_notifier) {
        *error = QStringLiteral("no notification service");
        return false;
    }
    // initialise runs only until it has succeeded once.
    if (!m_notifierReady)
        m_notifierReady = m_notifier->initialise(error);
    return m_notifierReady;
}

bool Reminders::replaceNotifications(const QList<QDateTime> &times, QString *error)
{
    if (!ensureNotifier(error))
        return false;
    // Every id in the range is cancelled first, so notifications left from an earlier, longer
    // schedule disappear.
    for (int id = firstNotificationId; id <= lastNotificationId; ++id)
        m_notifier->cancel(id);
    // At most 31 ids are available (7100 to 7130); with daysAhead 14 only the first 14 are ever
    // used.
    const qsizetype count = std::min<qsizetype>(times.size(), lastNotificationId - firstNotificationId + 1);
    for (qsizetype n = 0; n < count; ++n) {
        // Stops at the first failure; those already scheduled stay, and the caller clears the
        // signature so all are replaced next time.
        if (!m_notifier->schedule(firstNotificationId + int(n), Instant::fromDateTime(times[n]), kTitle, kBody, error))
            return false;
    }
    return true;
}

QList<QDateTime> Reminders::upcomingReminders(int hour, int minute, bool loggedToday, const QDateTime &nowLocal)
{
    const QTime time(hour, minute);
    if (!time.isValid() || !nowLocal.isValid())
        return {};
    // Converted in case the caller passed a moment in another time spec.
    const QDateTime now = nowLocal.toLocalTime();
    const QDate today = now.date();
    QList<QDateTime> moments;
    moments.reserve(daysAhead);
    for (int offset = 0; offset < daysAhead; ++offset) {
        // Calendar days, not 24-hour steps: the time of day holds across clock changes.
        const QDateTime at = localMoment(today.addDays(offset), time);
        // Today is skipped when something was logged or its moment has passed, leaving 13 moments
        // instead of 14.
        if (offset == 0 && (loggedToday || at <= now))
            continue;
        moments.append(at);
    }
    return moments;
}

namespace {

template<typename NewestFirst>
bool loggedOnIn(const NewestFirst &allNewestFirst, Instant now)
{
    const QDate day = now.toLocal().date();
    const Instant dayStart = Instant::fromDateTime(day.startOfDay(Qt::LocalTime));
    const Instant nextDayStart = Instant::fromDateTime(day.addDays(1).startOfDay(Qt::LocalTime));
    for (const Transaction &t : allNewestFirst) {
        // Valid only because the list is newest first: once one transaction is before today, none
        // later in the list can be on today.
        if (t.occurredAt < dayStart)
            return false; // everything after this is older still
        // Deleted transactions do not count, and those dated after today are passed over without
        // stopping the scan.
        if (!t.deleted && t.occurredAt < nextDayStart)
            return true;
    }
    return false;
}

} // namespace

bool Reminders::loggedOn(const QList<Transaction> &allNewestFirst, Instant now)
{
    return loggedOnIn(allNewestFirst, now);
}

bool Reminders::loggedOn(const FinanceStore &store, Instant now)
{
    // The same scan over the store's transactions; its early return is correct only when they come
    // newest first.
    return loggedOnIn(store.allTransactions(), now);
}
