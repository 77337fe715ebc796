// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"
#include "time/instant.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

#include <optional>

class Clock;
class FinanceStore;
class Notifier;
class PreferenceStore;

// The daily nudge to log spending: a switch, a time of day, and the notifications of the
// next two weeks, left out on days on which something has been logged already.
//
// Notification calls are quick local requests, so every operation runs to its end at once.
class Reminders : public QObject
{
    Q_OBJECT

public:
    static constexpr int firstNotificationId = 7100;
    static constexpr int lastNotificationId = 7130;
    static constexpr int daysAhead = 14;

    // `prefs` may be null: settings then last only as long as this object.
    // `notifier` may be null when the platform has no notification service.
    explicit Reminders(PreferenceStore *prefs, Notifier *notifier, const Clock *clock, QObject *parent = nullptr);

    // Reads the stored switch and time; anything unreadable keeps the defaults.
    void init();

    [[nodiscard]] bool enabled() const { return m_enabled; }
    [[nodiscard]] QTime time() const { return m_time; }
    // What the current notifications were scheduled for; none when they need scheduling again.
    [[nodiscard]] std::optional<QString> lastSignature() const { return m_lastSignature; }

    // Whether the platform's notification service answers now; asks it again each time.
    [[nodiscard]] bool canNotify();
    // Turning on first asks for permission to notify; when that is refused, gives false
    // and changes nothing.
    bool setEnabled(bool on, const FinanceStore &store);
    // Seconds are dropped. An invalid time is refused and changes nothing.
    bool setTime(QTime time, const FinanceStore &store);
    // Brings the scheduled notifications in line with the settings and the ledger; without
    // `force` it does nothing when neither, nor the day, changed since the last run.
    void refresh(const FinanceStore &store, bool force = false);

    // The local moments to notify at, soonest first: today's only when nothing was logged
    // today and it is still ahead, then one on each of the next 13 days.
    [[nodiscard]] static QList<QDateTime> upcomingReminders(int hour, int minute, bool loggedToday,
                                                            const QDateTime &nowLocal);
    // Whether a live transaction falls on the local calendar day of `now`.
    // `allNewestFirst` must be sorted by occurredAt, newest first.
    [[nodiscard]] static bool loggedOn(const QList<Transaction> &allNewestFirst, Instant now);
    [[nodiscard]] static bool loggedOn(const FinanceStore &store, Instant now);

Q_SIGNALS:
    void changed();

private:
    void storeEnabled();
    void storeTime();
    [[nodiscard]] bool ensureNotifier(QString *error);
    [[nodiscard]] bool replaceNotifications(const QList<QDateTime> &times, QString *error);

    PreferenceStore *m_prefs;
    Notifier *m_notifier;
    const Clock *m_clock;
    bool m_enabled = false;
    QTime m_time{21, 0};
    std::optional<QString> m_lastSignature;
    bool m_notifierReady = false;
};
