// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "account/auth_status.h"
#include "account/pending_verification.h"
#include "records/user_profile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class ApiClient;
class ApiException;
class DeviceBiometrics;
class PreferenceStore;
class SecretStore;

// The account session: who is signed in, whose data the local ledger holds, the profile photo,
// and the biometric sign-in and app lock settings. Keeps what must survive a restart in the
// credential vault and emits changed() after every change of what it shows.
//
// Service failures raise ApiException before anything local changes. A vault that cannot be
// reached raises ApiException with code "vault_unavailable" where the session would otherwise
// have to live outside the vault; nothing secret ever falls back to plain text.
class AuthStore : public QObject
{
    Q_OBJECT

public:
    // Prompts of the operating system's user verification.
    static constexpr QLatin1StringView kUnlockReason{"Unlock Kovani"};

    // Every collaborator must outlive the store; the store installs its hooks on `client`.
    AuthStore(ApiClient *client, PreferenceStore *prefs, SecretStore *secrets, DeviceBiometrics *biometrics,
              QObject *parent = nullptr);
    ~AuthStore() override;

    [[nodiscard]] AuthStatus status() const { return m_status; }
    [[nodiscard]] const std::optional<UserProfile> &user() const { return m_user; }
    [[nodiscard]] const std::optional<QByteArray> &avatar() const { return m_avatar; }
    [[nodiscard]] bool hasAvatar() const { return m_avatar.has_value(); }
    [[nodiscard]] bool sessionExpired() const { return m_sessionExpired; }
    [[nodiscard]] std::optional<qint64> dataOwner() const { return m_dataOwner; }
    [[nodiscard]] bool biometricLogin() const { return m_biometricLogin; }
    [[nodiscard]] bool appLockEnabled() const { return m_appLockEnabled; }
    // Why the vault could not be used by the last background step (start-up, a token
    // rotation, a sign-out); empty when all went well. Operations a screen waits on raise instead.
    [[nodiscard]] const QString &vaultError() const { return m_vaultError; }

    // Reads the stored session once at start-up; never raises.
    QCoro::Task<> restore();

    QCoro::Task<> login(QString email, QString password);
    // None when the account was created and signed in; otherwise the code must be entered first.
    QCoro::Task<std::optional<PendingVerification>> registerAccount(QString email, QString displayName,
                                                                    QString password);
    QCoro::Task<> verifyEmail(QString email, QString code);
    // Each yields the code a development service returns instead of mailing it.
    QCoro::Task<std::optional<QString>> resendCode(QString email);
    QCoro::Task<std::optional<QString>> forgotPassword(QString email);
    QCoro::Task<> resetPassword(QString email, QString code, QString newPassword);
    // Signs out afterwards: the new password is needed to sign in again.
    QCoro::Task<> changePassword(QString currentPassword, QString newPassword);
    QCoro::Task<> updateName(QString displayName);
    QCoro::Task<> setAvatar(QByteArray jpeg);
    QCoro::Task<> removeAvatar();
    // Takes the profile and photo the service reports; never raises.
    QCoro::Task<> refreshProfile();
    // Ends the session here whatever the service says.
    QCoro::Task<> signOut();
    QCoro::Task<> deleteAccount(QString password);
    QCoro::Task<> forgetDataOwner();
    // Whether the last sign-in was of someone other than the ledger's owner; clears the flag.
    bool consumeOwnerChange();

    // Biometric sign-in and app lock.
    QCoro::Task<bool> biometricsAvailable();
    QCoro::Task<bool> confirmBiometric();
    QCoro::Task<> enableAppLock();
    QCoro::Task<> disableAppLock();
    QCoro::Task<> enableBiometric(QString password);
    QCoro::Task<> disableBiometric();
    QCoro::Task<> loginWithBiometric();

    [[nodiscard]] static ApiException vaultUnavailable();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> establish(QJsonObject response);
    QCoro::Task<> adoptUser(QJsonObject response);
    QCoro::Task<> clearSession();
    void handleExpired();
    QCoro::Task<> storeRefreshToken(QString token);
    // POSTs an e-mail address and yields the development code of the answer.
    QCoro::Task<std::optional<QString>> requestCode(QString path, QString email);
    // Runs a vault step whose failure must not undo what the service already did.
    QCoro::Task<> bestEffort(QCoro::Task<> step);
    // Runs a vault step the operation cannot do without: its failure raises "vault_unavailable".
    QCoro::Task<> required(QCoro::Task<> step);
    // Revokes a refresh token on the service; failures are ignored.
    QCoro::Task<> endOnService(QString refreshToken);
    QCoro::Task<> removeBiometricRecord(bool raise);
    // Shows the prompt; raises "biometric_failed" with `failure` when it is not passed.
    QCoro::Task<> requirePrompt(QString reason, QString failure);
    void loadCachedAvatar();
    void cacheAvatar(const std::optional<QByteArray> &jpeg);

    ApiClient *m_client;
    PreferenceStore *m_prefs;
    SecretStore *m_secrets;
    DeviceBiometrics *m_biometrics;

    AuthStatus m_status = AuthStatus::loading;
    std::optional<UserProfile> m_user;
    std::optional<QByteArray> m_avatar;
    bool m_sessionExpired = false;
    std::optional<qint64> m_dataOwner;
    bool m_ownerChanged = false;
    bool m_biometricLogin = false;
    bool m_appLockEnabled = false;
    QString m_vaultError;
    // Counts sessions, so a profile refresh that outlives its session drops its answer.
    quint64 m_session = 0;
};
