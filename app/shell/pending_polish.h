// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Runs the polish every item under a root is waiting for, parents before children.
//
// Qt 6.4's layouts refresh their list of children only in their own polish. When a bigger layout
// resizes a nested one first (a card's layout sits in a plain item, so the outer polish does not
// reach it), the nested one arranges the children it had at its last polish. A section refilled
// and shown in the same turn (a page opening Reports on a period) has its old rows deleted by
// then, and that arrangement reads freed items. Polishing the incoming section at once, while the
// old rows still exist, leaves every layout's list current before the first frame.
class PendingPolish : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PendingPolish(QObject *parent = nullptr);

    Q_INVOKABLE static void runUnder(QQuickItem *root);
};
