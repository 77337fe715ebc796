// SPDX-License-Identifier: GPL-3.0-or-later
#include "toast_presenter.h"

#include "toast_center.h"

ToastPresenter::ToastPresenter(QObject *parent) : QObject(parent)
{
    // The timer is single-shot, so each toast gets exactly one timeout, which hides it. present
    // restarts the timer for every new toast.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ToastPresenter::dismiss);
}

void ToastPresenter::setCenter(ToastCenter *center)
{
    if (center == m_center)
        return;
    // The link to the previous center is dropped first, so its toasts stop arriving before the new
    // center is connected.
    disconnect(m_connection);
    m_center = center;
    if (center)
        m_connection = connect(center, &ToastCenter::toastRequested, this, &ToastPresenter::present);
    Q_EMIT centerChanged();
}

bool ToastPresenter::hasAction() const
{
    // A label without a callable action, or the reverse, shows no button.
    return !m_actionLabel.isEmpty() && m_action.isCallable();
}

void ToastPresenter::present(const QString &message, int kind, const QString &icon, const QString &actionLabel,
                             const QJSValue &action, int durationMs)
{
    m_showing = true;
    m_message = message;
    m_kind = kind;
    m_icon = icon;
    m_actionLabel = actionLabel;
    m_action = action;
    m_durationMs = durationMs;
    // serial grows even when the same message is posted again, which lets the view replay its
    // entrance.
    ++m_serial;
    // 0: no time-out, the toast waits for its action or the next message.
    if (durationMs > 0)
        m_timer.start(durationMs);
    else
        m_timer.stop();
    Q_EMIT changed();
}

void ToastPresenter::triggerAction()
{
    if (!m_showing || !hasAction())
        return;
    // The action is copied first because dismiss clears m_action. Calling it only after dismiss
    // means a toast the action presents is not hidden straight away.
    QJSValue action = m_action;
    dismiss();
    action.call();
}

void ToastPresenter::dismiss()
{
    // The timer is stopped even when nothing is showing, before the early return.
    m_timer.stop();
    if (!m_showing)
        return;
    m_showing = false;
    // Only the callable is released. The message, icon and label stay readable while the view
    // animates out.
    m_action = QJSValue();
    Q_EMIT changed();
}
