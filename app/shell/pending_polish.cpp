// SPDX-License-Identifier: GPL-3.0-or-later
#include "pending_polish.h"

#include <QQuickItem>
#include <QVarLengthArray>

PendingPolish::PendingPolish(QObject *parent)
    : QObject(parent)
{
}

void PendingPolish::runUnder(QQuickItem *root)
{
    if (!root)
        return;
    QVarLengthArray<QQuickItem *, 256> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.back();
        pending.removeLast();
        item->ensurePolished();
        // Children are read after the parent's polish, which may have laid out new ones.
        const QList<QQuickItem *> children = item->childItems();
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            pending.append(*it);
    }
}
