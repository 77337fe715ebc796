// SPDX-License-Identifier: GPL-3.0-or-later
#include "account_stack.h"

#include "account/device_headers.h"
#include "api/api_address.h"
#include "cli_context.h"
#include "security/session_file_secret_store.h"

#include <QDir>
#include <QProcessEnvironment>

// Delegates to SessionFileSecretStore::pathIn, so the path printed in hints and the one the stack
// opens are the same.
QString AccountStack::sessionFilePath(const QString &dataFolder)
{
    return SessionFileSecretStore::pathIn(dataFolder);
}

// The account service address is checked before the ledger is opened, so a refused address fails
// without touching the data folder. ctx.ledger() prints its own reason, so a null store returns
// null here without a second message.
std::unique_ptr<AccountStack> AccountStack::open(CliContext &ctx, bool useSessionFile)
{
    const ApiAddress::Checked address = ApiAddress::fromEnvironment(QProcessEnvironment::systemEnvironment());
    if (address.base.isEmpty()) {
        ctx.io().err << "error: " << address.error << " (KOVANI_API_BASE)" << Qt::endl;
        return nullptr;
    }
    FinanceStore *store = ctx.ledger();
    if (!store)
        return nullptr;
    std::unique_ptr<SecretStore> vault;
    SessionFileSecretStore *file = nullptr;
    // Keeps a raw pointer to the file store before moving its ownership into the vault, so
    // sessionFile() can still reach it. With the platform vault it stays null.
    if (useSessionFile) {
        auto owned = std::make_unique<SessionFileSecretStore>(sessionFilePath(ctx.dataFolder()));
        file = owned.get();
        vault = std::move(owned);
    } else {
        vault = SecretStore::platformDefault();
    }
    std::unique_ptr<AccountStack> stack(new AccountStack(*store, address.base, std::move(vault)));
    stack->m_sessionFile = file;
    return stack;
}

AccountStack::AccountStack(FinanceStore &store, const QString &base, std::unique_ptr<SecretStore> vault)
    : m_store(store), m_vault(std::move(vault))
{
    // The client is built first because AuthStore and SyncService take it. AuthStore gets plain
    // pointers to the vault and biometrics that this stack owns.
    m_client = std::make_unique<ApiClient>(&m_network, base, DeviceHeaders::provider(*store.preferences()));
    m_biometrics = DeviceBiometrics::platformDefault();
    m_auth = std::make_unique<AuthStore>(m_client.get(), store.preferences(), m_vault.get(), m_biometrics.get());
    m_sync = std::make_unique<SyncService>(*m_client, store);
    m_services = std::make_unique<AppServices>(store, *m_auth, *m_sync);
}

// Members are destroyed in reverse declaration order, so services, sync and auth go before the
// client, vault and biometrics they point to.
AccountStack::~AccountStack() = default;
