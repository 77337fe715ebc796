// SPDX-License-Identifier: GPL-3.0-or-later
// Biometric sign-in and the app lock. The prompt always comes first, so a cancelled prompt
// changes nothing and sends nothing to the service.
#include "account/account_keys.h"
#include "account/auth_store.h"
#include "api/api_exception.h"
#include "security/device_biometrics.h"
#include "security/secret_store.h"

#include <QJsonDocument>

namespace {

const QString kBiometricFailed = QStringLiteral("biometric_failed");

} // namespace

QCoro::Task<> AuthStore::requirePrompt(QString reason, QString failure)
{
    if (!co_await m_biometrics->authenticate(reason))
        throw ApiException(0, kBiometricFailed, failure);
}

QCoro::Task<> AuthStore::required(QCoro::Task<> step)
{
    try {
        co_await std::move(step);
    } catch (const SecretStoreError &) {
        throw vaultUnavailable();
    }
}

QCoro::Task<bool> AuthStore::biometricsAvailable()
{
    co_return co_await m_biometrics->isAvailable();
}

QCoro::Task<bool> AuthStore::confirmBiometric()
{
    const QString reason = kUnlockReason;
    co_return co_await m_biometrics->authenticate(reason);
}

QCoro::Task<> AuthStore::enableAppLock()
{
    const QString reason = QStringLiteral("Turn on the Kovani lock");
    const QString failure = QStringLiteral("Biometric confirmation did not work. The lock stays off.");
    co_await requirePrompt(reason, failure);
    const QString on = QStringLiteral("1");
    co_await required(m_secrets->write(AccountKeys::appLock, on));
    m_appLockEnabled = true;
    Q_EMIT changed();
}

QCoro::Task<> AuthStore::disableAppLock()
{
    const QString reason = QStringLiteral("Turn off the Kovani lock");
    const QString failure = QStringLiteral("Biometric confirmation did not work. The lock stays on.");
    co_await requirePrompt(reason, failure);
    // A lock still in the vault would come back at the next start: say so and keep it on.
    co_await required(m_secrets->remove(AccountKeys::appLock));
    m_appLockEnabled = false;
    Q_EMIT changed();
}

QCoro::Task<> AuthStore::enableBiometric(QString password)
{
    if (!m_user)
        co_return;
    const QString email = m_user->email;
    const QString reason = QStringLiteral("Turn on biometric sign-in for Kovani");
    const QString failure = QStringLiteral("Biometric confirmation did not work. Biometric sign-in stays off.");
    co_await requirePrompt(reason, failure);
    // Signing in again checks the password with the service before it is kept.
    co_await login(email, password);
    const QJsonObject record{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    const QString text = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
    co_await required(m_secrets->write(AccountKeys::biometricLogin, text));
    m_biometricLogin = true;
    Q_EMIT changed();
}

QCoro::Task<> AuthStore::disableBiometric()
{
    co_await removeBiometricRecord(true);
}

QCoro::Task<> AuthStore::removeBiometricRecord(bool raise)
{
    bool removed = true;
    try {
        co_await m_secrets->remove(AccountKeys::biometricLogin);
    } catch (const SecretStoreError &) {
        removed = false;
    }
    if (!removed) {
        if (raise)
            throw vaultUnavailable();
        // Called on the way out of a session: the stale record fails its next sign-in and turns
        // itself off then.
        m_vaultError = vaultUnavailable().message();
    }
    m_biometricLogin = false;
    Q_EMIT changed();
}

QCoro::Task<> AuthStore::loginWithBiometric()
{
    const QString reason = QStringLiteral("Sign in to Kovani");
    const QString failure = QStringLiteral("Biometric sign-in was cancelled.");
    co_await requirePrompt(reason, failure);

    std::optional<QString> text;
    try {
        text = co_await m_secrets->read(AccountKeys::biometricLogin);
    } catch (const SecretStoreError &) {
        throw vaultUnavailable();
    }
    const QJsonObject record = text ? QJsonDocument::fromJson(text->toUtf8()).object() : QJsonObject();
    const QJsonValue email = record.value(QLatin1String("email"));
    const QJsonValue password = record.value(QLatin1String("password"));
    if (!email.isString() || !password.isString()) {
        // A damaged record is as good as none; it is removed so the switch shows the truth.
        if (text)
            co_await removeBiometricRecord(false);
        m_biometricLogin = false;
        Q_EMIT changed();
        throw ApiException(0, QStringLiteral("biometric_off"),
                           QStringLiteral("Biometric sign-in is not set up. Sign in with your password."));
    }

    bool passwordChanged = false;
    try {
        co_await login(email.toString(), password.toString());
    } catch (const ApiException &e) {
        if (e.code() != QLatin1String("invalid_credentials"))
            throw;
        passwordChanged = true;
    }
    if (passwordChanged) {
        co_await removeBiometricRecord(false);
        throw ApiException(401, QStringLiteral("invalid_credentials"),
                           QStringLiteral("Your password changed, so biometric sign-in was turned off. Sign in "
                                          "with your password, then turn it on again."));
    }
}
