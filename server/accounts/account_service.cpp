// SPDX-License-Identifier: GPL-3.0-or-later
#include "accounts/account_service.h"

#include "crypto/password_hasher.h"
#include "crypto/secrets.h"
#include "http/api_error.h"
#include "http/json_fields.h"
#include "mail/code_mailer.h"
#include "records/record_limits.h"
#include "time/clock.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// The display name is limited in characters, and the decoded avatar to 2 MiB.
constexpr qsizetype kMaxNameLength = 80;
constexpr qsizetype kMaxAvatarBytes = 2 * 1024 * 1024;
// Reset codes use capitals and digits only, which is why checkCode upper-cases a reset guess.
const QString kResetAlphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");

QString normalisedEmail(const QJsonObject &body)
{
    static const QRegularExpression shape(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    const QString email = JsonFields::text(body, "email").trimmed().toLower();
    if (email.size() > 254 || !shape.match(email).hasMatch())
        throw ApiErrors::invalidEmail();
    return email;
}

// Bounds are inclusive and the password is not trimmed, so spaces count toward its length.
QString newPassword(const QJsonObject &body, const char *name)
{
    const QString password = JsonFields::text(body, name);
    if (password.size() < RecordLimits::passwordMin || password.size() > RecordLimits::passwordMax)
        throw ApiErrors::weakPassword();
    return password;
}

// Trimmed first, so a name of only spaces is rejected as empty.
QString displayName(const QJsonObject &body)
{
    const QString name = JsonFields::text(body, "displayName").trimmed();
    if (name.isEmpty() || name.size() > kMaxNameLength)
        throw ApiErrors::invalidName();
    return name;
}

QJsonObject userJson(const AccountRow &a)
{
    // avatarUpdatedAt is JSON null when there is no stamp.
    return {
        {QStringLiteral("id"), a.id},
        {QStringLiteral("email"), a.email},
        {QStringLiteral("displayName"), a.displayName},
        {QStringLiteral("avatarUpdatedAt"), a.avatarUpdatedAt ? QJsonValue(*a.avatarUpdatedAt) : QJsonValue()},
    };
}

QJsonObject withUser(const AccountRow &a)
{
    return {{QStringLiteral("user"), userJson(a)}};
}

// Binds the code to its purpose and account before hashing, so a verification code cannot pass as
// a reset code or for another account. For example, account 42 with reset code "AB" hashes
// "reset:42:AB".
QString codeHash(qint64 accountId, CodePurpose purpose, const QString &code)
{
    const QString bound = QStringLiteral("%1:%2:%3")
                              .arg(purpose == CodePurpose::VerifyEmail ? QLatin1String("verify") : QLatin1String("reset"))
                              .arg(accountId)
                              .arg(code);
    return Secrets::hashOf(bound);
}

QJsonValue optionalText(const std::optional<QString> &text)
{
    // A missing value becomes JSON null rather than an absent key.
    return text ? QJsonValue(*text) : QJsonValue();
}

} // namespace

// The two failure counters share one time window but have their own limits: one is keyed by scope
// and subject, the other by scope and remote address.
AccountService::AccountService(ServerStorage &storage, PasswordHasher &hasher, CodeMailer &mailer, const Clock &clock,
                               Settings settings)
    : m_storage(storage), m_hasher(hasher), m_mailer(mailer), m_clock(clock), m_settings(settings),
      m_accountFailures(settings.failuresPerAccount, settings.failureWindowMs),
      m_addressFailures(settings.failuresPerAddress, settings.failureWindowMs)
{
}

qint64 AccountService::nowMs() const
{
    return m_clock.now().milliseconds();
}

QString AccountService::hashPassword(const QString &password)
{
    QString hash = m_hasher.hash(password);
    // An empty hash means hashing failed and is answered as a server error.
    if (hash.isEmpty())
        throw ApiErrors::serverError();
    return hash;
}

void AccountService::checkLimits(const QString &scope, const QString &subject, const ApiCall &call)
{
    const qint64 now = nowMs();
    // Keys look like "login:<email>" and "login:<address>". Either one over its limit rejects the
    // request before the credential is checked at all.
    if (!m_accountFailures.allowed(scope + QLatin1Char(':') + subject, now)
        || !m_addressFailures.allowed(scope + QLatin1Char(':') + call.remoteAddress, now))
        throw ApiErrors::tooManyAttempts();
}

void AccountService::countFailure(const QString &scope, const QString &subject, const ApiCall &call)
{
    const qint64 now = nowMs();
    m_accountFailures.recordFailure(scope + QLatin1Char(':') + subject, now);
    m_addressFailures.recordFailure(scope + QLatin1Char(':') + call.remoteAddress, now);
}

std::optional<QString> AccountService::sendCode(const AccountRow &account, CodePurpose purpose)
{
    const bool verify = purpose == CodePurpose::VerifyEmail;
    // Verification codes are digits, reset codes come from kResetAlphabet, and their lengths come
    // from RecordLimits.
    const QString code = verify ? Secrets::randomCode(RecordLimits::emailCodeLength, u"0123456789")
                               : Secrets::randomCode(RecordLimits::resetCodeLength, kResetAlphabet);
    // A new code replaces any earlier one of the same purpose. Only its hash is stored, expiring
    // codeTtlMs from now. If sending then fails, the new code is already stored when mailFailed is
    // thrown.
    m_storage.replaceCode(account.id, purpose, codeHash(account.id, purpose, code), nowMs() + m_settings.codeTtlMs);
    const QString subject = verify ? QStringLiteral("Your Kovani verification code")
                                   : QStringLiteral("Your Kovani password reset code");
    const QString text = QStringLiteral("Your code is %1. It works once and for 10 minutes.").arg(code);
    if (!m_mailer.send(account.email, subject, text))
        throw ApiErrors::mailFailed();
    // The plain code goes back to the client only in development mode.
    if (!m_settings.devMode)
        return std::nullopt;
    return code;
}

bool AccountService::checkCode(const AccountRow *account, CodePurpose purpose, const QString &guess,
                               const ApiCall &call)
{
    // An unknown account still passes through the limit check and has a failure counted under
    // "unknown", so its path matches that of a wrong code.
    const QString subject = account ? QString::number(account->id) : QStringLiteral("unknown");
    checkLimits(QStringLiteral("code"), subject, call);
    // A reset guess is trimmed and upper-cased, so typing it in lower case still works. A
    // verification guess is only trimmed.
    const QString normalised = purpose == CodePurpose::ResetPassword ? guess.trimmed().toUpper() : guess.trimmed();
    const bool accepted = account
        && m_storage.consumeCode(account->id, purpose, codeHash(account->id, purpose, normalised), nowMs(),
                                 m_settings.codeAttempts)
            == CodeCheck::Accepted;
    if (!accepted)
        countFailure(QStringLiteral("code"), subject, call);
    return accepted;
}

// Only hashes of the tokens go into the session; the plain tokens exist only in the returned
// value. Refresh passes the row's family, so every rotated session stays in one family that
// endSessionFamily can end together.
AccountService::IssuedTokens AccountService::issueTokens(qint64 accountId, const QString &family, const ApiCall &call)
{
    const qint64 now = nowMs();
    IssuedTokens t;
    t.access = Secrets::randomToken();
    t.refresh = Secrets::randomToken();
    t.session.accountId = accountId;
    t.session.family = family;
    t.session.accessHash = Secrets::hashOf(t.access);
    t.session.refreshHash = Secrets::hashOf(t.refresh);
    t.session.accessExpiresMs = now + m_settings.accessTtlMs;
    t.session.refreshExpiresMs = now + m_settings.refreshTtlMs;
    t.session.device = call.device;
    t.session.deviceName = call.deviceName;
    t.session.createdMs = now;
    return t;
}

QJsonObject AccountService::sessionFor(const AccountRow &account, const ApiCall &call)
{
    // Each sign-in starts a new family from a random token.
    const IssuedTokens t = issueTokens(account.id, Secrets::randomToken(), call);
    m_storage.createSession(t.session);
    return {
        {QStringLiteral("accessToken"), t.access},
        {QStringLiteral("refreshToken"), t.refresh},
        {QStringLiteral("user"), userJson(account)},
    };
}

QJsonObject AccountService::registerAccount(const ApiCall &call)
{
    const QString name = displayName(call.body);
    const QString email = normalisedEmail(call.body);
    // Inputs are checked in order (name, e-mail, password), and the first bad one throws its own
    // error.
    const QString password = newPassword(call.body, "password");
    // Every path pays for one hash, so the answer's timing says nothing about the e-mail.
    const QString hash = hashPassword(password);
    std::optional<AccountRow> account = m_storage.accountByEmail(email);
    if (!account) {
        // None means a request running at the same time registered it first; either way read it back.
        (void)m_storage.createAccount(email, name, hash, nowMs());
        account = m_storage.accountByEmail(email);
    } else if (!account->verified) {
        // Whoever proves the mailbox with the code should get the password they chose last.
        m_storage.updateRegistration(account->id, name, hash);
    }
    // Reading it back after createAccount can still find nothing; that case is a server error.
    if (!account)
        throw ApiErrors::serverError();
    std::optional<QString> devCode;
    // A verified address gets a warning mail and no code, yet the answer keeps the same shape as
    // in the other cases.
    if (account->verified) {
        if (!m_mailer.send(email, QStringLiteral("Someone tried to register with your e-mail"),
                           QStringLiteral("Your e-mail already has a Kovani account. If this was you, sign in or reset "
                                          "your password.")))
            throw ApiErrors::mailFailed();
    } else {
        devCode = sendCode(*account, CodePurpose::VerifyEmail);
    }
    // verificationRequired is true in every case; devCode is set only for an unverified account in
    // development mode.
    return {{QStringLiteral("verificationRequired"), true}, {QStringLiteral("devCode"), optionalText(devCode)}};
}

QJsonObject AccountService::verifyEmail(const ApiCall &call)
{
    const QString email = normalisedEmail(call.body);
    const QString code = JsonFields::text(call.body, "code");
    std::optional<AccountRow> account = m_storage.accountByEmail(email);
    // With no account, checkCode fails, so account is non-null on every path that reaches
    // markVerified.
    if (!checkCode(account ? &*account : nullptr, CodePurpose::VerifyEmail, code, call))
        throw ApiErrors::invalidCode();
    m_storage.markVerified(account->id);
    // Keeps the local copy in step with the row just updated.
    account->verified = true;
    return sessionFor(*account, call);
}

QJsonObject AccountService::resendCode(const ApiCall &call)
{
    const QString email = normalisedEmail(call.body);
    std::optional<QString> devCode;
    const std::optional<AccountRow> account = m_storage.accountByEmail(email);
    // An unknown or already verified address gets the same answer with no mail sent.
    if (account && !account->verified)
        devCode = sendCode(*account, CodePurpose::VerifyEmail);
    return {{QStringLiteral("devCode"), optionalText(devCode)}};
}

QJsonObject AccountService::forgotPassword(const ApiCall &call)
{
    const QString email = normalisedEmail(call.body);
    std::optional<QString> devCode;
    // A code is sent to any existing account, verified or not; unknown addresses get the same
    // empty answer.
    if (const std::optional<AccountRow> account = m_storage.accountByEmail(email))
        devCode = sendCode(*account, CodePurpose::ResetPassword);
    return {{QStringLiteral("devCode"), optionalText(devCode)}};
}

QJsonObject AccountService::resetPassword(const ApiCall &call)
{
    const QString email = normalisedEmail(call.body);
    const QString code = JsonFields::text(call.body, "code");
    // The new password is checked before the code, so a weak one is rejected without touching the
    // code or the failure counters.
    const QString password = newPassword(call.body, "newPassword");
    const std::optional<AccountRow> account = m_storage.accountByEmail(email);
    if (!checkCode(account ? &*account : nullptr, CodePurpose::ResetPassword, code, call))
        throw ApiErrors::invalidCode();
    m_storage.setPasswordHash(account->id, hashPassword(password));
    // The code came through the mailbox, which is what verification proves too.
    m_storage.markVerified(account->id);
    // Every session is ended, so each device must sign in again with the new password.
    m_storage.endAllSessions(account->id);
    // Clears only the per-account login counter; the per-address one stays.
    m_accountFailures.forget(QStringLiteral("login:") + email);
    return {};
}

QJsonObject AccountService::login(const ApiCall &call)
{
    const QString email = normalisedEmail(call.body);
    const QString password = JsonFields::text(call.body, "password");
    // The limit is checked before the lookup, so a blocked e-mail is refused whether or not it has
    // an account.
    checkLimits(QStringLiteral("login"), email, call);
    const std::optional<AccountRow> account = m_storage.accountByEmail(email);
    bool ok = false;
    // An unknown e-mail still runs one password check against a dummy, so both paths do the same
    // work.
    if (account)
        ok = m_hasher.verify(account->passwordHash, password);
    else
        m_hasher.verifyAgainstDummy(password);
    if (!ok) {
        countFailure(QStringLiteral("login"), email, call);
        throw ApiErrors::invalidCredentials();
    }
    // A correct password clears the login counter even when the account is unverified.
    m_accountFailures.forget(QStringLiteral("login:") + email);
    if (!account->verified)
        throw ApiErrors::emailNotVerified(sendCode(*account, CodePurpose::VerifyEmail));
    return sessionFor(*account, call);
}

// Makes at most two passes. The token itself is the key for the box that holds its successor's
// answer. If rotateSession reports that another request rotated the row first, the second pass
// reads the row again and takes the replaced branch.
QJsonObject AccountService::refresh(const ApiCall &call)
{
    const QString token = JsonFields::text(call.body, "refreshToken");
    // Read once, so both passes judge expiry and the grace period against the same time.
    const qint64 now = nowMs();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<RefreshRow> row = m_storage.sessionByRefreshHash(Secrets::hashOf(token));
        if (!row)
            throw ApiErrors::sessionExpired();
        // An expired token ends its whole family.
        if (row->refreshExpiresMs <= now) {
            m_storage.endSessionFamily(row->family);
            throw ApiErrors::sessionExpired();
        }
        if (row->replacedMs) {
            // A client that lost the answer to its refresh may ask again for a short while and gets
            // the same successor; after that, a used token coming back means it was stolen.
            if (now - *row->replacedMs <= m_settings.rotationGraceMs) {
                if (const auto plain = Secrets::open(row->successorBox, token))
                    return QJsonDocument::fromJson(*plain).object();
            }
            m_storage.endSessionFamily(row->family);
            throw ApiErrors::sessionExpired();
        }
        const IssuedTokens t = issueTokens(row->accountId, row->family, call);
        const QJsonObject answer{{QStringLiteral("accessToken"), t.access}, {QStringLiteral("refreshToken"), t.refresh}};
        // The answer is sealed under the old token, so only a holder of that token can open the
        // repeat.
        const QByteArray box = Secrets::seal(QJsonDocument(answer).toJson(QJsonDocument::Compact), token);
        if (m_storage.rotateSession(row->id, now, box, t.session))
            return answer;
        // Another request rotated this token a moment ago: answer as its repeat.
    }
    throw ApiErrors::sessionExpired();
}

QJsonObject AccountService::logout(const ApiCall &call)
{
    const QString token = JsonFields::text(call.body, "refreshToken");
    // An unknown token is not an error, and logging out ends every session in its family.
    if (const std::optional<RefreshRow> row = m_storage.sessionByRefreshHash(Secrets::hashOf(token)))
        m_storage.endSessionFamily(row->family);
    return {};
}

qint64 AccountService::authenticate(const QString &bearerToken)
{
    if (bearerToken.isEmpty())
        throw ApiErrors::unauthorized();
    // Only the token's hash is looked up, with the current time passed along for the expiry.
    const std::optional<qint64> id = m_storage.accountForAccessToken(Secrets::hashOf(bearerToken), nowMs());
    if (!id)
        throw ApiErrors::unauthorized();
    return *id;
}

AccountRow AccountService::signedInAccount(const ApiCall &call)
{
    // call.accountId comes from authentication; an account deleted since then is answered as
    // unauthorized.
    std::optional<AccountRow> account = m_storage.accountById(call.accountId);
    if (!account)
        throw ApiErrors::unauthorized();
    return *account;
}

QJsonObject AccountService::me(const ApiCall &call)
{
    return withUser(signedInAccount(call));
}

QJsonObject AccountService::rename(const ApiCall &call)
{
    const QString name = displayName(call.body);
    // The name is stored before the account is read back, so the answer already shows it.
    m_storage.setDisplayName(call.accountId, name);
    return withUser(signedInAccount(call));
}

QJsonObject AccountService::deleteAccount(const ApiCall &call)
{
    const QString password = JsonFields::text(call.body, "password");
    const AccountRow account = signedInAccount(call);
    const QString subject = QString::number(account.id);
    // Uses the same "password" counters as changePassword, keyed by account id.
    checkLimits(QStringLiteral("password"), subject, call);
    if (!m_hasher.verify(account.passwordHash, password)) {
        countFailure(QStringLiteral("password"), subject, call);
        throw ApiErrors::wrongPassword();
    }
    m_storage.deleteAccount(account.id);
    return {};
}

QJsonObject AccountService::changePassword(const ApiCall &call)
{
    const QString current = JsonFields::text(call.body, "currentPassword");
    // The new password is checked before the current one, and all sessions, the caller's included,
    // end on success.
    const QString replacement = newPassword(call.body, "newPassword");
    const AccountRow account = signedInAccount(call);
    const QString subject = QString::number(account.id);
    checkLimits(QStringLiteral("password"), subject, call);
    if (!m_hasher.verify(account.passwordHash, current)) {
        countFailure(QStringLiteral("password"), subject, call);
        throw ApiErrors::wrongPassword();
    }
    m_storage.setPasswordHash(account.id, hashPassword(replacement));
    m_storage.endAllSessions(account.id);
    return {};
}

QByteArray AccountService::avatar(const ApiCall &call)
{
    const std::optional<QByteArray> bytes = m_storage.avatar(call.accountId);
    if (!bytes)
        throw ApiErrors::noAvatar();
    return *bytes;
}

QJsonObject AccountService::setAvatar(const ApiCall &call)
{
    const QString encoded = JsonFields::text(call.body, "image");
    // Decoding stops at any character outside base64 instead of skipping it.
    const auto decoded = QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw ApiErrors::invalidImage();
    const QByteArray &jpeg = *decoded;
    if (jpeg.size() > kMaxAvatarBytes)
        throw ApiErrors::imageTooLarge();
    // Needs at least 4 bytes and the JPEG start bytes.
    if (jpeg.size() < 4 || !jpeg.startsWith("\xFF\xD8\xFF"))
        throw ApiErrors::invalidImage();
    const AccountRow account = signedInAccount(call);
    // The stamp must change on every upload, even two within one millisecond.
    Instant stamp = m_clock.now();
    // Drops any precision below the millisecond, so the stamp compares the same once stored and
    // read back.
    stamp = Instant::fromMilliseconds(stamp.milliseconds());
    if (account.avatarUpdatedAt) {
        if (const std::optional<Instant> before = Instant::parse(*account.avatarUpdatedAt); before && *before >= stamp)
            stamp = Instant::fromMilliseconds(before->milliseconds() + 1);
    }
    m_storage.setAvatar(account.id, jpeg, stamp.toIsoString());
    return withUser(signedInAccount(call));
}

QJsonObject AccountService::removeAvatar(const ApiCall &call)
{
    // The avatar is cleared first, so the account read back no longer has it.
    m_storage.clearAvatar(call.accountId);
    return withUser(signedInAccount(call));
}
