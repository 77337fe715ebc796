// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class ToastCenter;

// What the window's toast shows right now: the newest message posted to the toast center,
// replacing any still on screen, until its time is up or its action is pressed.
class ToastPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToastCenter *center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(int kind READ kind NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    // A button only when there is both a label and something to run.
    Q_PROPERTY(bool hasAction READ hasAction NOTIFY changed)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY changed)
    // Counts every toast shown, so the view can replay its entrance for a replacement.
    Q_PROPERTY(int serial READ serial NOTIFY changed)

public:
    explicit ToastPresenter(QObject *parent = nullptr);

    [[nodiscard]] ToastCenter *center() const { return m_center; }
    void setCenter(ToastCenter *center);

    [[nodiscard]] bool showing() const { return m_showing; }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] int kind() const { return m_kind; }
    [[nodiscard]] const QString &icon() const { return m_icon; }
    [[nodiscard]] const QString &actionLabel() const { return m_actionLabel; }
    [[nodiscard]] bool hasAction() const;
    [[nodiscard]] int durationMs() const { return m_durationMs; }
    [[nodiscard]] int serial() const { return m_serial; }
    // How long the toast shown stays by itself; -1 while it waits for its action or the next one.
    [[nodiscard]] int timeoutMs() const { return m_timer.isActive() ? m_timer.interval() : -1; }

public Q_SLOTS:
    void present(const QString &message, int kind, const QString &icon, const QString &actionLabel,
                 const QJSValue &action, int durationMs);
    // Hides the toast first, then runs its action, which may show the next toast.
    void triggerAction();
    void dismiss();

Q_SIGNALS:
    void centerChanged();
    void changed();

private:
    QPointer<ToastCenter> m_center;
    QMetaObject::Connection m_connection;
    QTimer m_timer;
    bool m_showing = false;
    QString m_message;
    int m_kind = 0;
    QString m_icon;
    QString m_actionLabel;
    QJSValue m_action;
    int m_durationMs = 0;
    int m_serial = 0;
};
