// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>

#include <functional>

class FinanceStore;
class QJSEngine;
class ToastCenter;

// Deletes a transaction at once and offers to bring it back from a toast. The undo outlives
// the screen that deleted (the toast stays up after its page is gone), so it keeps its own
// copy of the record and belongs to the store.
class DeletionUndo : public QObject
{
    Q_OBJECT

public:
    // Deletes `transaction` and posts "Deleted “merchant”" with an "Undo" action through
    // `toasts` (when given). The action needs `engine` to become a function QML can call.
    static void deleteWithUndo(FinanceStore &store, const Transaction &transaction, ToastCenter *toasts,
                               QJSEngine *engine);

    // The same for any record: runs `remove` on the store now and posts `message` with an "Undo"
    // that runs `restore` (while the store lives).
    static void removeWithUndo(FinanceStore &store, const QString &message,
                               const std::function<void(FinanceStore &)> &remove,
                               std::function<void(FinanceStore &)> restore, ToastCenter *toasts, QJSEngine *engine);

    // "“merchant” will be removed. You can undo this briefly."
    [[nodiscard]] static QString confirmText(const Transaction &transaction);

    Q_INVOKABLE void undo();

private:
    DeletionUndo(FinanceStore &store, std::function<void(FinanceStore &)> restore);

    QPointer<FinanceStore> m_store;
    std::function<void(FinanceStore &)> m_restore;
};
