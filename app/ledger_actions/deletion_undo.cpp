// SPDX-License-Identifier: GPL-3.0-or-later
#include "deletion_undo.h"

#include "controls/toast_center.h"
#include "finance/finance_store.h"

#include <QJSEngine>
#include <QTimer>

namespace {

// Long enough for any toast to have gone; an undo after that is not offered anyway.
constexpr int kKeepMs = 60'000;

// Wraps the text in typographic quotes, as in “Coffee”.
QString quoted(const QString &text)
{
    return QStringLiteral("“") + text + QStringLiteral("”");
}

} // namespace

// Parented to the store, so every undo object is destroyed with the store at the latest; QPointer
// then also notices the store is gone.
DeletionUndo::DeletionUndo(FinanceStore &store, std::function<void(FinanceStore &)> restore)
    : QObject(&store), m_store(&store), m_restore(std::move(restore))
{
}

void DeletionUndo::deleteWithUndo(FinanceStore &store, const Transaction &transaction, ToastCenter *toasts,
                                  QJSEngine *engine)
{
    removeWithUndo(
        store, QStringLiteral("Deleted ") + quoted(transaction.merchant),
        [id = transaction.id](FinanceStore &s) { s.deleteTransaction(id); },
        [transaction](FinanceStore &s) { s.restoreTransaction(transaction); }, toasts, engine);
}

void DeletionUndo::removeWithUndo(FinanceStore &store, const QString &message,
                                  const std::function<void(FinanceStore &)> &remove,
                                  std::function<void(FinanceStore &)> restore, ToastCenter *toasts, QJSEngine *engine)
{
    // The record is removed first in every case. Without a toast centre nothing can offer an undo,
    // so the restore function is dropped.
    remove(store);
    if (!toasts)
        return;
    QJSValue action;
    if (engine) {
        // The undo object exists only when an engine can wrap it into a QML-callable function.
        auto *undo = new DeletionUndo(store, std::move(restore));
        // C++ ownership keeps the JS garbage collector from deleting the object while a toast
        // still holds the function. The single-shot timer deletes it after kKeepMs.
        QJSEngine::setObjectOwnership(undo, QJSEngine::CppOwnership);
        QTimer::singleShot(kKeepMs, undo, &QObject::deleteLater);
        // The closure captures the wrapped object and gives the toast a plain function that calls
        // undo().
        const QJSValue wrap = engine->evaluate(QStringLiteral("(function (u) { return function () { u.undo(); }; })"));
        action = wrap.call({engine->newQObject(undo)});
    }
    // Without an engine, or when the wrapper did not produce a function, the toast shows no action
    // label.
    const QString actionLabel = action.isCallable() ? QStringLiteral("Undo") : QString();
    toasts->show(message, ToastCenter::Success, QStringLiteral("delete"), actionLabel, action);
}

QString DeletionUndo::confirmText(const Transaction &transaction)
{
    return quoted(transaction.merchant) + QStringLiteral(" will be removed. You can undo this briefly.");
}

void DeletionUndo::undo()
{
    // Once the store is gone the QPointer reads null and undo does nothing.
    if (m_store && m_restore)
        m_restore(*m_store);
}
