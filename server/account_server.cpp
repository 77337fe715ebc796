// SPDX-License-Identifier: GPL-3.0-or-later
#include "account_server.h"

#include "http/api_routes.h"
#include "mail/code_mailer.h"
#include "storage/server_storage.h"

AccountServer::AccountServer(std::unique_ptr<ServerStorage> storage, std::unique_ptr<CodeMailer> mailer,
                             const Clock &clock, PasswordHasher::Cost hashCost, AccountService::Settings settings)
    : m_storage(std::move(storage)), m_mailer(std::move(mailer)), m_hasher(hashCost),
      m_accounts(*m_storage, m_hasher, *m_mailer, clock, settings), m_sync(*m_storage, clock),
      m_http(std::make_unique<ApiServer>(apiRoutes(m_accounts, m_sync), m_accounts))
{
}

// The HTTP front goes first: its workers finish their requests while the services still exist.
AccountServer::~AccountServer()
{
    m_http.reset();
}
