// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/notifier.h"

#include <QList>
#include <QMap>
#include <QString>

// Records what would have been shown, and fails on request.
class FakeNotifier final : public Notifier
{
public:
    struct Scheduled
    {
        Instant at;
        QString title;
        QString body;
    };

    bool initialise(QString *error = nullptr) override;
    void cancel(int id) override;
    bool schedule(int id, Instant at, const QString &title, const QString &body, QString *error = nullptr) override;

    // While set, the matching calls fail with this error.
    void setInitFailure(const QString &error) { m_initFailure = error; }
    void setScheduleFailure(const QString &error) { m_scheduleFailure = error; }

    // What is pending now, by id: cancelled ones are gone.
    [[nodiscard]] const QMap<int, Scheduled> &pending() const { return m_pending; }
    [[nodiscard]] const QList<int> &cancelled() const { return m_cancelled; }
    [[nodiscard]] int initCalls() const { return m_initCalls; }
    [[nodiscard]] int scheduleCalls() const { return m_scheduleCalls; }
    void clearLog();

private:
    QMap<int, Scheduled> m_pending;
    QList<int> m_cancelled;
    QString m_initFailure;
    QString m_scheduleFailure;
    int m_initCalls = 0;
    int m_scheduleCalls = 0;
};
