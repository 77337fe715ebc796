// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/keychain_secret_store.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

std::unique_ptr<SecretStore> SecretStore::platformDefault()
{
    return std::make_unique<KeychainSecretStore>();
}

QCoro::Task<bool> KeychainSecretStore::run(QKeychain::Job &job, QString key)
{
    // The job lives on the calling coroutine's frame, so auto-delete stays off; otherwise the job
    // would delete an object it does not own once it finishes.
    job.setAutoDelete(false);
    // Keeps the SecretStore rule that nothing is ever written in plain text when no vault is
    // reachable.
    job.setInsecureFallback(false);
    job.setKey(key);
    // A job can finish inside start() before the await begins; this flag catches that case so the
    // wait does not hang on a signal that was already emitted.
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &job, [&finished] { finished = true; });
    job.start();
    if (!finished)
        co_await qCoro(&job, &QKeychain::Job::finished);
    switch (job.error()) {
    case QKeychain::NoError:
        co_return true;
    // A missing entry is the false result: read turns it into none.
    case QKeychain::EntryNotFound:
        co_return false;
    default:
        throw SecretStoreError(job.errorString());
    }
}

QCoro::Task<std::optional<QString>> KeychainSecretStore::read(QString key)
{
    QKeychain::ReadPasswordJob job(m_service);
    if (!co_await run(job, key))
        co_return std::nullopt;
    co_return job.textData();
}

QCoro::Task<> KeychainSecretStore::write(QString key, QString value)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setTextData(value);
    (void)co_await run(job, key);
}

QCoro::Task<> KeychainSecretStore::remove(QString key)
{
    // The found-or-not result is dropped, so removing an absent key succeeds as SecretStore
    // requires.
    QKeychain::DeletePasswordJob job(m_service);
    (void)co_await run(job, key);
}
