// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/notifier.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class Clock;
class NotificationChannel;

// Desktop notifications through the platform's own service: the freedesktop notification service
// on the session bus, or the Windows shell. Those show a notification at once, so each one waits
// here until its moment; notifications therefore appear only while the program runs. The wait is measured on `clock` and looked at
// again at least once a minute, so a machine that slept or a clock that was set still shows a
// notification close to its moment rather than a timer's length later.
class DesktopNotifier final : public QObject, public Notifier
{
    Q_OBJECT

public:
    // `clock` null: the system's; `busAddress` empty: the user's session bus (unused on Windows).
    explicit DesktopNotifier(const Clock *clock = nullptr, QString busAddress = {}, QObject *parent = nullptr);
    ~DesktopNotifier() override;

    bool initialise(QString *error = nullptr) override;
    void cancel(int id) override;
    bool schedule(int id, Instant at, const QString &title, const QString &body, QString *error = nullptr) override;

    [[nodiscard]] int pending() const { return static_cast<int>(m_pending.size()); }
    // Shows every notification whose moment has come by the clock, then waits for the next.
    void showDue();

private:
    struct Pending
    {
        Instant at;
        QString title;
        QString body;
    };

    void arm();

    const Clock *m_clock;
    std::unique_ptr<NotificationChannel> m_channel;
    QMap<int, Pending> m_pending;
    QTimer m_timer;
};
