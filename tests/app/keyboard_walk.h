// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Walking a screen with the keyboard alone: keys sent the whole way a real press goes
// (shortcuts included) and the names of the controls that take the focus on the way.
#include "ui_rig.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace KeyboardWalk {

inline void press(UiRig &rig, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&rig.window, key, modifiers);
    rig.settle();
}

inline void activate(UiRig &rig)
{
    rig.window.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&rig.window));
}

// A button by its name or text, a field by the name of the control around it.
inline QString focusName(QQuickItem *item)
{
    if (!item)
        return QStringLiteral("(nothing)");
    if (item->inherits("QQuickAbstractButton"))
        return item->objectName().isEmpty() ? item->property("text").toString() : item->objectName();
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            return at->objectName();
    }
    return QString::fromLatin1(item->metaObject()->className());
}

inline QString focused(UiRig &rig)
{
    return focusName(rig.window.activeFocusItem());
}

// Tabs (or Shift+Tabs) once round from where the focus is, naming each stop.
inline QStringList tabRound(UiRig &rig, Qt::KeyboardModifiers modifiers)
{
    const QString start = focused(rig);
    QStringList stops;
    for (int i = 0; i < 60; ++i) {
        press(rig, Qt::Key_Tab, modifiers);
        const QString now = focused(rig);
        if (now == start)
            return stops;
        stops << now;
    }
    ADD_FAILURE() << "Tab never came back to " << qPrintable(start) << ": " << qPrintable(stops.join(u", "));
    return stops;
}

// Both ways round: Shift+Tab must visit the same stops as Tab, in the opposite order.
inline void expectReadingOrder(UiRig &rig, const QStringList &expected)
{
    EXPECT_EQ(tabRound(rig, Qt::NoModifier), expected);
    QStringList backward = tabRound(rig, Qt::ShiftModifier);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, expected);
}

// Whether the focused control shows its ring (focus from the keyboard, not a click).
inline bool focusShows(UiRig &rig)
{
    for (QQuickItem *at = rig.window.activeFocusItem(); at; at = at->parentItem()) {
        const QVariant visual = at->property("visualFocus");
        if (visual.isValid())
            return visual.toBool();
    }
    return false;
}

} // namespace KeyboardWalk
