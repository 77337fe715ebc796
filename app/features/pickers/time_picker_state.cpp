// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_picker_state.h"

#include <QLocale>
#include <QTime>

#include <algorithm>

TimePickerState::TimePickerState(QObject *parent) : QObject(parent) {}

void TimePickerState::setHour(int hour)
{
    // Values are clamped, not rejected: 25 becomes 23 and -3 becomes 0.
    hour = std::clamp(hour, 0, 23);
    if (m_hour == hour)
        return;
    m_hour = hour;
    Q_EMIT timeChanged();
}

void TimePickerState::setMinute(int minute)
{
    minute = std::clamp(minute, 0, 59);
    if (m_minute == minute)
        return;
    m_minute = minute;
    Q_EMIT timeChanged();
}

int TimePickerState::hour12() const
{
    // Midnight and noon show as 12: hour 0 gives 12, 12 gives 12, 13 gives 1.
    const int h = m_hour % 12;
    return h == 0 ? 12 : h;
}

void TimePickerState::setHour12(int hour12)
{
    // 12 becomes 0 before the current half is added, so 12 AM is hour 0 and 12 PM is hour 12; 7
    // while PM gives 19.
    setHour(std::clamp(hour12, 1, 12) % 12 + (pm() ? 12 : 0));
}

void TimePickerState::setPm(bool pm)
{
    // The clock-face hour is kept and only the half changes: 9 with pm gives 21, 21 without gives
    // 9.
    setHour(m_hour % 12 + (pm ? 12 : 0));
}

QString TimePickerState::text() const
{
    // The fixed US English locale makes "AP" read AM or PM whatever the device language.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(QTime(m_hour, m_minute), QStringLiteral("h:mm AP"));
}

QStringList TimePickerState::hourLabels()
{
    QStringList labels;
    for (int h = 1; h <= 12; ++h)
        labels << QString::number(h);
    return labels;
}

QStringList TimePickerState::minuteLabels()
{
    QStringList labels;
    for (int m = 0; m < 60; ++m)
        labels << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    return labels;
}

QStringList TimePickerState::periodLabels()
{
    return {QStringLiteral("AM"), QStringLiteral("PM")};
}
