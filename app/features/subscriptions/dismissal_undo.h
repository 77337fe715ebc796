// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class DismissedSubscriptions;
class QJSEngine;
class ToastCenter;

// Hides a subscription and offers to show it again from a toast that waits for the user. The
// toast may outlive the page, so the undo belongs to the dismissed set; only the newest is
// kept, since a new message replaces the toast that offered an older one.
class DismissalUndo : public QObject
{
    Q_OBJECT

public:
    // Dismisses `key` and posts "<name> hidden" with "Undo" through `toasts` (when given).
    // The action needs `engine` to become a function QML can call. False when nothing changed.
    static bool dismissWithUndo(DismissedSubscriptions &dismissed, const QString &key, const QString &name,
                                ToastCenter *toasts, QJSEngine *engine);

    Q_INVOKABLE void undo();

private:
    DismissalUndo(DismissedSubscriptions &dismissed, QString key);

    QPointer<DismissedSubscriptions> m_dismissed;
    QString m_key;
};
