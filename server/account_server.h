// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accounts/account_service.h"
#include "crypto/password_hasher.h"
#include "http/api_server.h"
#include "sync/sync_exchange.h"

#include <memory>

class CodeMailer;
class Clock;
class ServerStorage;

// The whole service wired together: storage, password hashing, mail, the account and sync
// logic and the HTTP front. main() builds one; tests build one per test on a free port.
class AccountServer
{
public:
    AccountServer(std::unique_ptr<ServerStorage> storage, std::unique_ptr<CodeMailer> mailer, const Clock &clock,
                  PasswordHasher::Cost hashCost, AccountService::Settings settings);
    ~AccountServer();

    [[nodiscard]] ApiServer &http() { return *m_http; }
    [[nodiscard]] ServerStorage &storage() { return *m_storage; }

private:
    std::unique_ptr<ServerStorage> m_storage;
    std::unique_ptr<CodeMailer> m_mailer;
    PasswordHasher m_hasher;
    AccountService m_accounts;
    SyncExchange m_sync;
    std::unique_ptr<ApiServer> m_http;
};
