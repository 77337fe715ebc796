// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The one place screens post short messages to; the window's toast host shows the newest and
// drops any message still on screen, so there is never a queue.
class ToastCenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")

public:
    enum Kind { Success, Error, Warning, Info };
    Q_ENUM(Kind)

    explicit ToastCenter(QObject *parent = nullptr);

    // 3.2 s, or 5 s when an action label is given, with or without an action to run.
    [[nodiscard]] Q_INVOKABLE static int durationMs(const QString &actionLabel);
    // The icon name of a kind, used when the caller gives none.
    [[nodiscard]] Q_INVOKABLE static QString iconFor(int kind);

    Q_INVOKABLE void show(const QString &message, int kind = Info, const QString &icon = {},
                          const QString &actionLabel = {}, const QJSValue &action = {});
    // How long a failure stays when its reason is worth reading (a picked photo that could
    // not be opened, say).
    static constexpr int readingMs = 4000;
    // A message without an action that stays `durationMs` instead of the usual 3.2 s.
    Q_INVOKABLE void showFor(int durationMs, const QString &message, int kind, const QString &icon = {});
    // A message that stays until the user acts on it or another message replaces it, for an
    // undo the user may need long after a few seconds (its duration is 0).
    Q_INVOKABLE void showUntilReplaced(const QString &message, int kind, const QString &icon,
                                       const QString &actionLabel, const QJSValue &action);

Q_SIGNALS:
    void toastRequested(const QString &message, int kind, const QString &icon, const QString &actionLabel,
                        const QJSValue &action, int durationMs);
};
