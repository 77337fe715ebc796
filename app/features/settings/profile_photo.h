// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

class AppContext;

// Changes the account's photo through the session: a generated avatar, a cropped picture, or
// none. Each ends in a toast: the success text, or the service's message.
class ProfilePhoto : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The presets' names, in the picker's order.
    Q_PROPERTY(QStringList presets READ presets CONSTANT)

public:
    explicit ProfilePhoto(QObject *parent = nullptr);

    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] static QStringList presets();

    Q_INVOKABLE void usePreset(int index);
    // The cropped JPEG; empty bytes mean the picture could not be prepared.
    Q_INVOKABLE void useCropped(const QByteArray &jpeg);
    Q_INVOKABLE void remove();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void busyChanged();

private:
    void run(QCoro::Task<> call, const QString &success);
    void toast(const QString &message, int kind);
    void setBusy(bool busy);

    QPointer<AppContext> m_context;
    bool m_busy = false;
};
