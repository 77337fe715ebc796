// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The time a time picker shows: a 24-hour hour and minute, read and set through the
// 12-hour wheels (hour 1-12, minute, AM/PM) that the dialog draws.
class TimePickerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY timeChanged)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY timeChanged)
    // 1..12 on the clock face.
    Q_PROPERTY(int hour12 READ hour12 WRITE setHour12 NOTIFY timeChanged)
    Q_PROPERTY(bool pm READ pm WRITE setPm NOTIFY timeChanged)
    // "9:05 AM".
    Q_PROPERTY(QString text READ text NOTIFY timeChanged)
    // What the three wheels show: "1".."12", "00".."59", "AM"/"PM".
    Q_PROPERTY(QStringList hourLabels READ hourLabels CONSTANT)
    Q_PROPERTY(QStringList minuteLabels READ minuteLabels CONSTANT)
    Q_PROPERTY(QStringList periodLabels READ periodLabels CONSTANT)

public:
    explicit TimePickerState(QObject *parent = nullptr);

    [[nodiscard]] int hour() const { return m_hour; }
    // Out-of-range values are clamped: the wheels only offer valid ones.
    void setHour(int hour);
    [[nodiscard]] int minute() const { return m_minute; }
    void setMinute(int minute);
    [[nodiscard]] int hour12() const;
    void setHour12(int hour12);
    [[nodiscard]] bool pm() const { return m_hour >= 12; }
    void setPm(bool pm);
    [[nodiscard]] QString text() const;
    [[nodiscard]] static QStringList hourLabels();
    [[nodiscard]] static QStringList minuteLabels();
    [[nodiscard]] static QStringList periodLabels();

Q_SIGNALS:
    void timeChanged();

private:
    int m_hour = 0;
    int m_minute = 0;
};
