// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "account/auth_store.h"
#include "api/api_client.h"
#include "app_services/app_services.h"
#include "security/device_biometrics.h"
#include "security/secret_store.h"
#include "sync/sync_service.h"

#include <QNetworkAccessManager>

#include <memory>

class CliContext;
class SessionFileSecretStore;

// The account side of the app for one command: client, vault, session and sync over the data
// folder's ledger. The session lives in the OS credential vault, or, only when asked for, in a
// session file that only this user can read.
class AccountStack
{
public:
    // Null after printing why (no ledger, or an account service address that is refused).
    [[nodiscard]] static std::unique_ptr<AccountStack> open(CliContext &ctx, bool useSessionFile);
    ~AccountStack();

    [[nodiscard]] AuthStore &auth() { return *m_auth; }
    [[nodiscard]] SyncService &sync() { return *m_sync; }
    [[nodiscard]] AppServices &services() { return *m_services; }
    [[nodiscard]] FinanceStore &store() { return m_store; }
    // Set when the session is kept in a file.
    [[nodiscard]] SessionFileSecretStore *sessionFile() const { return m_sessionFile; }

    // The path of the session file of a data folder.
    [[nodiscard]] static QString sessionFilePath(const QString &dataFolder);

private:
    AccountStack(FinanceStore &store, const QString &base, std::unique_ptr<SecretStore> vault);

    FinanceStore &m_store;
    QNetworkAccessManager m_network;
    std::unique_ptr<ApiClient> m_client;
    std::unique_ptr<SecretStore> m_vault;
    SessionFileSecretStore *m_sessionFile = nullptr;
    std::unique_ptr<DeviceBiometrics> m_biometrics;
    std::unique_ptr<AuthStore> m_auth;
    std::unique_ptr<SyncService> m_sync;
    std::unique_ptr<AppServices> m_services;
};
