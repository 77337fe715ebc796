// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class AppContext;

// The reminder card: the daily reminder's switch and time, whether the desktop can show
// notifications at all, and the short-lived message after notifications were refused.
class ReminderSettings : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(int hour READ hour NOTIFY changed)
    Q_PROPERTY(int minute READ minute NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(bool canNotify READ canNotify NOTIFY canNotifyChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    static constexpr int kNoticeMs = 4000;

    explicit ReminderSettings(QObject *parent = nullptr);

    [[nodiscard]] bool enabled() const;
    [[nodiscard]] int hour() const;
    [[nodiscard]] int minute() const;
    [[nodiscard]] QString timeText() const;
    [[nodiscard]] bool canNotify() const { return m_canNotify; }
    [[nodiscard]] const QString &notice() const { return m_notice; }

    // Turning on asks the notification service first; a refusal leaves the reminder off and
    // shows the notice for a few seconds.
    Q_INVOKABLE void setEnabled(bool on);
    Q_INVOKABLE void setTime(int hour, int minute);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void canNotifyChanged();
    void noticeChanged();

private:
    void setNotice(const QString &notice);
    void setCanNotify(bool can);

    QPointer<AppContext> m_context;
    bool m_canNotify = false;
    QString m_notice;
    QTimer m_noticeTimer;
};
