// SPDX-License-Identifier: GPL-3.0-or-later
#include "toast_center.h"

#include <algorithm>

ToastCenter::ToastCenter(QObject *parent) : QObject(parent) {}

int ToastCenter::durationMs(const QString &actionLabel)
{
    // Only the label decides the duration. Whether an action callable is given does not matter
    // here.
    return actionLabel.isEmpty() ? 3200 : 5000;
}

QString ToastCenter::iconFor(int kind)
{
    // kind comes from QML as a plain int. Info, and any number outside the four kinds, gets
    // "info".
    switch (kind) {
    case Success:
        return QStringLiteral("check_circle");
    case Error:
        return QStringLiteral("error");
    case Warning:
        return QStringLiteral("warning");
    default:
        return QStringLiteral("info");
    }
}

void ToastCenter::show(const QString &message, int kind, const QString &icon, const QString &actionLabel,
                       const QJSValue &action)
{
    // An empty icon falls back to the kind's icon. The duration follows the action label.
    Q_EMIT toastRequested(message, kind, icon.isEmpty() ? iconFor(kind) : icon, actionLabel, action,
                          durationMs(actionLabel));
}

void ToastCenter::showFor(int durationMs, const QString &message, int kind, const QString &icon)
{
    // The duration is clamped to at least 1 ms, because 0 tells the presenter "no time-out".
    // showFor(0, …) or a negative value therefore still disappears almost at once instead of
    // staying.
    Q_EMIT toastRequested(message, kind, icon.isEmpty() ? iconFor(kind) : icon, QString(), QJSValue(),
                          std::max(durationMs, 1));
}

void ToastCenter::showUntilReplaced(const QString &message, int kind, const QString &icon, const QString &actionLabel,
                                    const QJSValue &action)
{
    // A duration of 0 is how this reaches ToastPresenter::present as an untimed toast.
    Q_EMIT toastRequested(message, kind, icon.isEmpty() ? iconFor(kind) : icon, actionLabel, action, 0);
}
