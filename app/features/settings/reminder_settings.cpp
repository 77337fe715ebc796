// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder_settings.h"

#include "app_services/app_services.h"
#include "context/app_context.h"
#include "reminders/reminders.h"

#include <QLocale>
#include <QQmlEngine>
#include <QTime>

ReminderSettings::ReminderSettings(QObject *parent) : QObject(parent)
{
    // A single-shot timer clears the notice kNoticeMs (4000 ms) after it was last shown.
    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setInterval(kNoticeMs);
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] { setNotice({}); });
}

void ReminderSettings::componentComplete()
{
    m_context = AppContext::of(qmlEngine(this));
    // Without reminders the properties keep their defaults: off, 21:00, and no notification
    // permission.
    Reminders *reminders = m_context ? m_context->reminders() : nullptr;
    if (!reminders)
        return;
    connect(reminders, &Reminders::changed, this, &ReminderSettings::changed);
    // canNotify is read here and after each setEnabled; Reminders::changed does not refresh it.
    setCanNotify(reminders->canNotify());
    Q_EMIT changed();
}

bool ReminderSettings::enabled() const
{
    return m_context && m_context->reminders() && m_context->reminders()->enabled();
}

int ReminderSettings::hour() const
{
    // The default of 21 and 0 makes timeText read "9:00 PM" before a context exists.
    return m_context && m_context->reminders() ? m_context->reminders()->time().hour() : 21;
}

int ReminderSettings::minute() const
{
    return m_context && m_context->reminders() ? m_context->reminders()->time().minute() : 0;
}

// A fixed US English locale keeps the format independent of the system locale; hour 21 and minute
// 5 give "9:05 PM".
QString ReminderSettings::timeText() const
{
    // The same hour-and-minute form as the rest of the page ("9:00 PM").
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(QTime(hour(), minute()), QStringLiteral("h:mm AP"));
}

void ReminderSettings::setEnabled(bool on)
{
    Reminders *reminders = m_context ? m_context->reminders() : nullptr;
    if (!reminders)
        return;
    // setEnabled reports through `done` whether the request went through.
    const bool done = reminders->setEnabled(on, m_context->services().store());
    // Permission is read again, since asking to turn the reminder on can change it.
    setCanNotify(reminders->canNotify());
    if (!done)
        setNotice(QStringLiteral("Notifications are turned off for Kovani. Allow them in your device settings."));
}

void ReminderSettings::setTime(int hour, int minute)
{
    // A time change is passed on together with the store; without reminders it is dropped.
    if (Reminders *reminders = m_context ? m_context->reminders() : nullptr)
        reminders->setTime(QTime(hour, minute), m_context->services().store());
}

void ReminderSettings::setNotice(const QString &notice)
{
    // The timer restarts on every non-empty notice, even repeated text, so a second refusal keeps
    // the message up for a full 4 s.
    if (!notice.isEmpty())
        m_noticeTimer.start();
    if (notice == m_notice)
        return;
    m_notice = notice;
    Q_EMIT noticeChanged();
}

void ReminderSettings::setCanNotify(bool can)
{
    if (can == m_canNotify)
        return;
    m_canNotify = can;
    Q_EMIT canNotifyChanged();
}
