// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_services/app_services.h"

#include "account/auth_store.h"
#include "finance/finance_store.h"
#include "sync/sync_service.h"

AppServices::AppServices(FinanceStore &store, AuthStore &auth, SyncService &sync, QObject *parent)
    : QObject(parent), m_store(store), m_auth(auth), m_sync(sync)
{
}

void AppServices::attach()
{
    // Connected before the first call, and the present status is handled at once rather than on
    // the next change.
    connect(&m_auth, &AuthStore::changed, this, [this] { onAuth(); });
    onAuth();
}

QCoro::Task<> AppServices::onAuth()
{
    const AuthStatus status = m_auth.status();
    // The first call always acts, since m_lastStatus starts empty; statuses other than signed in
    // or signed out are only recorded.
    if (m_lastStatus == status)
        co_return;
    // Recorded before anything is awaited, so a repeated notification meanwhile does nothing.
    m_lastStatus = status;
    if (status == AuthStatus::signedIn) {
        // The ledger is emptied before sync starts when the auth store reports a change of owner.
        if (m_auth.consumeOwnerChange())
            m_store.resetLocal();
        m_sync.start();
    } else if (status == AuthStatus::signedOut) {
        m_sync.stop();
    }
}

QCoro::Task<bool> AppServices::signOut(bool force)
{
    // Syncing first gives pending changes their chance to reach the service; if some remain and
    // force is unset, the session stays as it was.
    co_await m_sync.syncNow();
    if (m_store.hasPendingChanges() && !force)
        co_return false;
    // If signing out throws, the ledger is not emptied and the data owner is not forgotten.
    co_await m_auth.signOut();
    m_store.resetLocal();
    co_await m_auth.forgetDataOwner();
    co_return true;
}

QCoro::Task<> AppServices::deleteAccount(QString password)
{
    co_await m_auth.deleteAccount(std::move(password));
    // Reached only when the service's delete succeeded.
    m_store.resetLocal();
}
