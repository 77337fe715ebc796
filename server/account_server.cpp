// SPDX-License-Identifier: GPL-3.0-or-later
#include "account_server.h"

#include "http/api_routes.h"
#include "mail/code_mailer.h"
#include "mail/mail_transport.h"
#include "mail/outbox_mailer.h"
#include "storage/server_storage.h"

// Passes no transport, so no MailSender is made and mail goes straight to `mailer`.
AccountServer::AccountServer(std::unique_ptr<ServerStorage> storage, std::unique_ptr<CodeMailer> mailer,
                             const Clock &clock, PasswordHasher::Cost hashCost, AccountService::Settings settings)
    : AccountServer(std::move(storage), std::move(mailer), nullptr, {}, clock, hashCost, settings)
{
}

// Passes no mailer, so the delegated constructor builds an OutboxMailer whose callback wakes the
// sender.
AccountServer::AccountServer(std::unique_ptr<ServerStorage> storage, std::unique_ptr<MailTransport> transport,
                             MailSender::Settings sending, const Clock &clock, PasswordHasher::Cost hashCost,
                             AccountService::Settings settings)
    : AccountServer(std::move(storage), nullptr, std::move(transport), sending, clock, hashCost, settings)
{
}

// Members are set up in declaration order. The storage comes first because the sender, the outbox
// and the services take *m_storage. m_accounts comes after m_hasher and m_mailer, which it uses.
// m_http comes last, with routes over m_accounts and m_sync. The outbox is built only when no
// mailer is given.
AccountServer::AccountServer(std::unique_ptr<ServerStorage> storage, std::unique_ptr<CodeMailer> mailer,
                             std::unique_ptr<MailTransport> transport, MailSender::Settings sending,
                             const Clock &clock, PasswordHasher::Cost hashCost, AccountService::Settings settings)
    : m_storage(std::move(storage)),
      m_sender(transport ? std::make_unique<MailSender>(*m_storage, std::move(transport), sending) : nullptr),
      m_mailer(mailer ? std::move(mailer)
                      : std::make_unique<OutboxMailer>(*m_storage, sending.lifetimeMs, [this] { m_sender->wake(); })),
      m_hasher(hashCost), m_accounts(*m_storage, m_hasher, *m_mailer, clock, settings), m_sync(*m_storage, clock),
      m_http(std::make_unique<ApiServer>(apiRoutes(m_accounts, m_sync), m_accounts))
{
}

// The HTTP front goes first: its workers finish their requests while the services still exist.
// Then the mail sender, which uses the storage.
AccountServer::~AccountServer()
{
    m_http.reset();
    // After the body runs, the remaining members are destroyed in reverse declaration order:
    // m_sync, m_accounts, m_hasher and m_mailer, and m_storage last.
    m_sender.reset();
}
