// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/notifier.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>

// Desktop notifications through the freedesktop notification service on the session bus. The
// service shows a notification at once, so each one waits in a timer of ours until its moment;
// notifications therefore appear only while the program runs.
class DesktopNotifier final : public QObject, public Notifier
{
    Q_OBJECT

public:
    explicit DesktopNotifier(QObject *parent = nullptr);
    ~DesktopNotifier() override;

    bool initialise(QString *error = nullptr) override;
    void cancel(int id) override;
    bool schedule(int id, Instant at, const QString &title, const QString &body, QString *error = nullptr) override;

    [[nodiscard]] int pending() const { return static_cast<int>(m_timers.size()); }

private:
    void show(const QString &title, const QString &body);

    QHash<int, std::shared_ptr<QTimer>> m_timers;
};
