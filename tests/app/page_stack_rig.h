// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "await_task.h"
#include "ui_rig.h"

#include <QJSValue>
#include <QQuickItem>
#include <QTest>

// The root view (signed out) with pages pushed above it through the app's Nav, as the screens
// push them: for pages that stand on their own above whatever the window shows.
struct PageStackRig
{
    explicit PageStackRig(QSize size = {1240, 820}) : rig(size)
    {
        awaitTask(rig.auth->restore());
        root = rig.loadMain();
    }

    QObject *nav() { return rig.singleton(QStringLiteral("Nav")); }

    static QObject *asObject(const QVariant &value)
    {
        return value.canConvert<QObject *>() ? value.value<QObject *>() : value.value<QJSValue>().toQObject();
    }

    [[nodiscard]] int depth()
    {
        QObject *view = asObject(nav()->property("stack"));
        return view ? view->property("depth").toInt() : -1;
    }

    // Calls a Nav function that pushes a page; yields the page once it settled.
    template <typename... Args>
    QQuickItem *open(const char *function, Args... args)
    {
        QVariant page;
        QMetaObject::invokeMethod(nav(), function, Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, QVariant(args))...);
        rig.settle(400);
        return qobject_cast<QQuickItem *>(asObject(page));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&rig.window, key, modifiers);
        rig.settle(300);
    }

    // Writes <name>-<width>-light.png and -dark.png at each width the screens are drawn at.
    void shotEverywhere(const QString &name)
    {
        for (const int width : {1240, 800}) {
            rig.resize({width, 820});
            rig.settle(100);
            rig.shotThemes(name + QStringLiteral("-") + QString::number(width));
        }
        rig.resize({1240, 820});
        rig.settle(50);
    }

    UiRig rig;
    // The root view, which owns the pushed pages and what they open (sheets, the toast).
    QQuickItem *root = nullptr;
};
