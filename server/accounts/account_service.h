// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accounts/rate_limiter.h"
#include "http/api_call.h"
#include "storage/server_storage.h"

#include <QJsonObject>

// Forward declarations are enough here because the class holds only references to these three
// types.
class Clock;
class CodeMailer;
class PasswordHasher;

// Accounts, e-mail codes and sessions: every "/auth" and "/me" operation. Failures are thrown
// as ApiError. Nothing here reveals whether an e-mail has an account beyond what sign-in must.
class AccountService
{
public:
    // Limits fixed at construction and copied in by value; every duration field is a qint64 count
    // of milliseconds.
    struct Settings {
        bool devMode = false;
        qint64 accessTtlMs = 15 * 60 * 1000;
        // 60LL keeps the product in 64-bit arithmetic: 60 × 24 × 3600 × 1000 = 5,184,000,000 ms
        // (60 days), which would overflow a 32-bit int.
        qint64 refreshTtlMs = 60LL * 24 * 3600 * 1000;
        qint64 rotationGraceMs = 30 * 1000;
        qint64 codeTtlMs = 10 * 60 * 1000;
        int codeAttempts = 5;
        int failuresPerAccount = 10;
        int failuresPerAddress = 50;
        qint64 failureWindowMs = 15 * 60 * 1000;
    };

    AccountService(ServerStorage &storage, PasswordHasher &hasher, CodeMailer &mailer, const Clock &clock,
                   Settings settings);

    QJsonObject registerAccount(const ApiCall &call);
    QJsonObject verifyEmail(const ApiCall &call);
    QJsonObject resendCode(const ApiCall &call);
    QJsonObject forgotPassword(const ApiCall &call);
    QJsonObject resetPassword(const ApiCall &call);
    QJsonObject login(const ApiCall &call);
    QJsonObject refresh(const ApiCall &call);
    QJsonObject logout(const ApiCall &call);

    // The account behind a bearer token; throws unauthorized.
    [[nodiscard]] qint64 authenticate(const QString &bearerToken);
    // Each handler from here to removeAvatar is routed as authenticated, so ApiDispatch::run has
    // put a non-zero account id into call.accountId before it runs.
    QJsonObject me(const ApiCall &call);
    QJsonObject rename(const ApiCall &call);
    QJsonObject deleteAccount(const ApiCall &call);
    QJsonObject changePassword(const ApiCall &call);
    // Returns raw image bytes rather than JSON; the route sends them as image/jpeg.
    [[nodiscard]] QByteArray avatar(const ApiCall &call);
    QJsonObject setAvatar(const ApiCall &call);
    QJsonObject removeAvatar(const ApiCall &call);

private:
    [[nodiscard]] qint64 nowMs() const;
    [[nodiscard]] AccountRow signedInAccount(const ApiCall &call);
    // A fresh token pair and the session row that keeps their hashes.
    struct IssuedTokens {
        QString access;
        QString refresh;
        NewSession session;
    };
    [[nodiscard]] IssuedTokens issueTokens(qint64 accountId, const QString &family, const ApiCall &call);
    [[nodiscard]] QJsonObject sessionFor(const AccountRow &account, const ApiCall &call);
    [[nodiscard]] std::optional<QString> sendCode(const AccountRow &account, CodePurpose purpose);
    void checkLimits(const QString &scope, const QString &subject, const ApiCall &call);
    void countFailure(const QString &scope, const QString &subject, const ApiCall &call);
    [[nodiscard]] bool checkCode(const AccountRow *account, CodePurpose purpose, const QString &guess,
                                 const ApiCall &call);
    [[nodiscard]] QString hashPassword(const QString &password);

    // All four are held by reference, so the storage, hasher, mailer and clock must outlive this
    // service.
    ServerStorage &m_storage;
    PasswordHasher &m_hasher;
    CodeMailer &m_mailer;
    const Clock &m_clock;
    Settings m_settings;
    // Two separate limiters, each guarding its table with its own mutex, so failures can be
    // counted from several worker threads at once.
    RateLimiter m_accountFailures;
    RateLimiter m_addressFailures;
};
