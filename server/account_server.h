// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accounts/account_service.h"
#include "crypto/password_hasher.h"
#include "http/api_server.h"
#include "mail/mail_sender.h"
#include "sync/sync_exchange.h"

#include <memory>

class CodeMailer;
class Clock;
class MailTransport;
class ServerStorage;

// The whole service wired together: storage, password hashing, mail, the account and sync
// logic and the HTTP front. main() builds one; tests build one per test on a free port.
class AccountServer
{
public:
    // E-mails go straight to `mailer` (development mode's console, a test's recorder).
    AccountServer(std::unique_ptr<ServerStorage> storage, std::unique_ptr<CodeMailer> mailer, const Clock &clock,
                  PasswordHasher::Cost hashCost, AccountService::Settings settings);
    // E-mails go into the outbox in the database and a sender thread delivers them through
    // `transport`, retrying until they expire.
    AccountServer(std::unique_ptr<ServerStorage> storage, std::unique_ptr<MailTransport> transport,
                  MailSender::Settings sending, const Clock &clock, PasswordHasher::Cost hashCost,
                  AccountService::Settings settings);
    ~AccountServer();

    [[nodiscard]] ApiServer &http() { return *m_http; }
    [[nodiscard]] ServerStorage &storage() { return *m_storage; }
    [[nodiscard]] AccountService &accounts() { return m_accounts; }

private:
    AccountServer(std::unique_ptr<ServerStorage> storage, std::unique_ptr<CodeMailer> mailer,
                  std::unique_ptr<MailTransport> transport, MailSender::Settings sending, const Clock &clock,
                  PasswordHasher::Cost hashCost, AccountService::Settings settings);

    std::unique_ptr<ServerStorage> m_storage;
    std::unique_ptr<MailSender> m_sender;
    std::unique_ptr<CodeMailer> m_mailer;
    PasswordHasher m_hasher;
    AccountService m_accounts;
    SyncExchange m_sync;
    std::unique_ptr<ApiServer> m_http;
};
