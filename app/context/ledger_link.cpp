// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger_link.h"

#include "app_context.h"
#include "app_services/app_services.h"
#include "finance/finance_store.h"

#include <QQmlEngine>

namespace LedgerLink {

FinanceStore *of(QObject *object)
{
    // Null whenever AppContext::of gives no context for the object's engine.
    AppContext *context = AppContext::of(qmlEngine(object));
    return context ? &context->services().store() : nullptr;
}

void follow(QPointer<FinanceStore> &current, FinanceStore *store, QObject *owner, const std::function<void()> &refresh)
{
    if (current == store)
        return;
    if (current)
        QObject::disconnect(current, nullptr, owner, nullptr);
    current = store;
    if (current)
        QObject::connect(current, &FinanceStore::changed, owner, refresh);
    // Refresh runs even when the new store is null, so the owner can clear what it showed.
    refresh();
}

} // namespace LedgerLink
