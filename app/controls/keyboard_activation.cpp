// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard_activation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Installed on a window, it takes Tab and Shift+Tab focus moves and turns Return or Enter on an
// enabled button into Space, the key a Quick button reacts to.
class KeyboardFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return stepFocus(static_cast<QQuickWindow *>(watched), key);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QQuickItem *focused = static_cast<QQuickWindow *>(watched)->activeFocusItem();
        if (!focused || !focused->inherits("QQuickAbstractButton") || !focused->isEnabled())
            return false;
        // Press and release are both translated, and the auto-repeat flag is kept, so the button
        // sees a whole Space press.
        QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
        QCoreApplication::sendEvent(focused, &space);
        // Consumed, so the original Return does not also reach the focused item.
        return true;
    }

    // From the focused control along the focus chain, which stays inside a popup; a popup's
    // own Tab handling does not start from the focused control.
    static bool stepFocus(QQuickWindow *window, QKeyEvent *key)
    {
        // Only plain Tab and Shift+Tab are taken; combinations such as Ctrl+Tab go on to normal
        // handling.
        if (key->modifiers() & ~(Qt::ShiftModifier))
            return false;
        QQuickItem *focused = window->activeFocusItem();
        // With no control focused, normal handling runs.
        if (!focused || focused == window->contentItem())
            return false;
        if (key->type() == QEvent::KeyPress) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (QQuickItem *next = focused->nextItemInFocusChain(forward); next && next != focused)
                next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        // Releases are consumed too, so no item receives a lone Tab release.
        return true;
    }
};

} // namespace

void KeyboardActivation::install(QQuickWindow &window)
{
    // The window is the filter's parent, so the filter is deleted along with the window.
    window.installEventFilter(new KeyboardFilter(&window));
}
