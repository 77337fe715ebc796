// SPDX-License-Identifier: GPL-3.0-or-later
#include "dismissal_undo.h"

#include "controls/toast_center.h"
#include "overview_prefs/dismissed_subscriptions.h"

#include <QJSEngine>

// The dismissed set is this object's QObject parent, so the undo lives as long as the set unless a
// newer dismissal deletes it; the QPointer copy lets undo() do nothing if the set itself is gone.
DismissalUndo::DismissalUndo(DismissedSubscriptions &dismissed, QString key)
    : QObject(&dismissed), m_dismissed(&dismissed), m_key(std::move(key))
{
}

bool DismissalUndo::dismissWithUndo(DismissedSubscriptions &dismissed, const QString &key, const QString &name,
                                    ToastCenter *toasts, QJSEngine *engine)
{
    // When dismiss reports no change, no toast is posted and the call returns false.
    if (!dismissed.dismiss(key))
        return false;
    if (!toasts)
        return true;
    QJSValue action;
    if (engine) {
        // Earlier undo objects are dropped because the new toast replaces the one that offered
        // them; deleteLater waits until control returns to the event loop.
        for (DismissalUndo *older : dismissed.findChildren<DismissalUndo *>(Qt::FindDirectChildrenOnly))
            older->deleteLater();
        auto *undo = new DismissalUndo(dismissed, key);
        // C++ ownership keeps the JS garbage collector from deleting an object that the dismissed
        // set owns as its child.
        QJSEngine::setObjectOwnership(undo, QJSEngine::CppOwnership);
        // The wrapper closes over the wrapped object, so the toast gets a plain callable that runs
        // u.undo().
        const QJSValue wrap = engine->evaluate(QStringLiteral("(function (u) { return function () { u.undo(); }; })"));
        action = wrap.call({engine->newQObject(undo)});
    }
    // Without an engine the action stays undefined and not callable, so the toast shows no action
    // label.
    const QString actionLabel = action.isCallable() ? QStringLiteral("Undo") : QString();
    toasts->showUntilReplaced(name + QStringLiteral(" hidden"), ToastCenter::Info, QStringLiteral("visibility_off"),
                              actionLabel, action);
    return true;
}

void DismissalUndo::undo()
{
    if (m_dismissed)
        m_dismissed->restore(m_key);
}
