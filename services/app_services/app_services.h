// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "account/auth_status.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class AuthStore;
class FinanceStore;
class SyncService;

// Ties the ledger, the account session and sync together: sync runs while a user is signed
// in, the ledger is emptied when another user signs in, after a sign-out and after the
// account is deleted, and a sign-out never silently drops changes that did not reach the service.
class AppServices : public QObject
{
    Q_OBJECT

public:
    AppServices(FinanceStore &store, AuthStore &auth, SyncService &sync, QObject *parent = nullptr);

    // Follows the session from now on, starting with its present status.
    void attach();
    // False (and nothing changed) when unsynced changes remain and `force` is not set.
    QCoro::Task<bool> signOut(bool force = false);
    // A failure of the service's delete propagates; then nothing local changes.
    QCoro::Task<> deleteAccount(QString password);

    [[nodiscard]] FinanceStore &store() { return m_store; }
    [[nodiscard]] AuthStore &auth() { return m_auth; }
    [[nodiscard]] SyncService &sync() { return m_sync; }

private:
    QCoro::Task<> onAuth();

    FinanceStore &m_store;
    AuthStore &m_auth;
    SyncService &m_sync;
    std::optional<AuthStatus> m_lastStatus;
};
