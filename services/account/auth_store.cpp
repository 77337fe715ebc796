// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/auth_store.h"

#include "account/account_keys.h"
#include "account/device_headers.h"
#include "api/api_client.h"
#include "api/api_exception.h"
#include "persistence/preference_store.h"
#include "records/record_error.h"
#include "security/device_biometrics.h"
#include "security/secret_store.h"

#include <QJsonDocument>
#include <QPointer>

namespace {

// Yields the text only when the JSON value is a string; a missing key, null or a number all give
// none, so callers can tell absent tokens or codes from empty ones.
std::optional<QString> optionalText(const QJsonValue &value)
{
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// The profile is stored in the vault as compact JSON, which restore() parses back with
// UserProfile::fromJson.
QString userJson(const UserProfile &profile)
{
    return QString::fromUtf8(QJsonDocument(profile.toJson()).toJson(QJsonDocument::Compact));
}

// The profile a session answer carries; a malformed one raises before anything changes.
UserProfile profileOf(const QJsonObject &response)
{
    return UserProfile::fromJson(response.value(QLatin1String("user")).toObject());
}

// Every sign-in style request names the platform, so the service can label the session it creates.
QJsonObject withDevice(QJsonObject body)
{
    body.insert(QStringLiteral("device"), DeviceHeaders::platformName());
    return body;
}

} // namespace

// The hooks let the client hand over each rotated refresh token and report an expired session;
// both reach back into this store.
AuthStore::AuthStore(ApiClient *client, PreferenceStore *prefs, SecretStore *secrets, DeviceBiometrics *biometrics,
                     QObject *parent)
    : QObject(parent), m_client(client), m_prefs(prefs), m_secrets(secrets), m_biometrics(biometrics)
{
    m_client->setOnRefreshToken([this](const QString &token) { storeRefreshToken(token); });
    m_client->setOnExpired([this] { handleExpired(); });
}

// Empty hooks stop the client from calling into a store that no longer exists, since the client
// outlives it.
AuthStore::~AuthStore()
{
    m_client->setOnRefreshToken({});
    m_client->setOnExpired({});
}

ApiException AuthStore::vaultUnavailable()
{
    // Code 0 marks a local failure rather than an HTTP status from the service.
    return ApiException(0, QStringLiteral("vault_unavailable"),
                        QStringLiteral("This computer’s password vault is unavailable, so Kovani can’t keep your "
                                       "sign-in or security settings. Unlock or set up the vault, then try again."));
}

QCoro::Task<> AuthStore::restore()
{
    std::optional<QString> token;
    std::optional<QString> stored;
    try {
        // Each setting is on when its vault entry exists at all; the stored value is not read.
        m_biometricLogin = (co_await m_secrets->read(AccountKeys::biometricLogin)).has_value();
        m_appLockEnabled = (co_await m_secrets->read(AccountKeys::appLock)).has_value();
        token = co_await m_secrets->read(AccountKeys::refreshToken);
        stored = co_await m_secrets->read(AccountKeys::user);
        const std::optional<QString> owner = co_await m_secrets->read(AccountKeys::dataOwner);
        bool ok = false;
        // A stored owner "42" gives 42; a missing or non-numeric entry leaves ok false, so the
        // owner becomes none.
        const qint64 id = owner ? owner->toLongLong(&ok) : 0;
        m_dataOwner = ok ? std::optional<qint64>(id) : std::nullopt;
    } catch (const SecretStoreError &) {
        // Dropping the token means a vault failure always ends start-up signed out, even if some
        // reads succeeded.
        token.reset();
        m_vaultError = vaultUnavailable().message();
    }
    m_status = AuthStatus::signedOut;
    if (token && stored) {
        try {
            const QJsonDocument doc = QJsonDocument::fromJson(stored->toUtf8());
            m_user = UserProfile::fromJson(doc.object());
            // Only the refresh token is restored; no access token survives a restart.
            m_client->setTokens(std::nullopt, token);
            m_status = AuthStatus::signedIn;
            ++m_session;
            // Must follow m_user being set, because the cached photo is keyed by the user's id.
            loadCachedAvatar();
        } catch (const RecordError &) {
            m_user.reset();
        }
    }
    Q_EMIT changed();
    if (m_status == AuthStatus::signedIn)
        refreshProfile();
}

QCoro::Task<> AuthStore::establish(QJsonObject response)
{
    // A malformed profile or missing token raises here, before the vault or any member is touched.
    const UserProfile profile = profileOf(response);
    const std::optional<QString> refresh = optionalText(response.value(QLatin1String("refreshToken")));
    const std::optional<QString> access = optionalText(response.value(QLatin1String("accessToken")));
    if (!refresh || !access)
        throw RecordError("the session answer holds no tokens");

    bool kept = true;
    try {
        // The refresh token is written first; if a later write fails, the earlier entries stay in
        // the vault.
        co_await m_secrets->write(AccountKeys::refreshToken, *refresh);
        co_await m_secrets->write(AccountKeys::user, userJson(profile));
        co_await m_secrets->write(AccountKeys::dataOwner, QString::number(profile.id));
    } catch (const SecretStoreError &) {
        kept = false;
    }
    if (!kept) {
        // A session the vault cannot keep would vanish at the next start while its token stayed
        // valid on the service: end it there at once and leave the present state as it was.
        co_await endOnService(*refresh);
        throw vaultUnavailable();
    }
    // The tokens are handed over only once the vault holds the session.
    m_client->setTokens(access, refresh);
    // With stored owner 7 and a new sign-in as user 9 this is true; with no stored owner it stays
    // false. Screens read it once through consumeOwnerChange().
    m_ownerChanged = m_dataOwner.has_value() && *m_dataOwner != profile.id;
    m_user = profile;
    m_dataOwner = profile.id;
    m_sessionExpired = false;
    m_status = AuthStatus::signedIn;
    m_vaultError.clear();
    // Bumping the session makes any refresh still running for the previous session discard its
    // answer.
    ++m_session;
    loadCachedAvatar();
    Q_EMIT changed();
    refreshProfile();
}

QCoro::Task<> AuthStore::login(QString email, QString password)
{
    const QJsonObject body = withDevice({{QStringLiteral("email"), email}, {QStringLiteral("password"), password}});
    const QString path = QStringLiteral("/auth/login");
    const QJsonObject response = co_await m_client->post(path, body, false);
    co_await establish(response);
}

QCoro::Task<std::optional<PendingVerification>> AuthStore::registerAccount(QString email, QString displayName,
                                                                           QString password)
{
    const QJsonObject body = withDevice({{QStringLiteral("displayName"), displayName},
                                         {QStringLiteral("email"), email},
                                         {QStringLiteral("password"), password}});
    const QString path = QStringLiteral("/auth/register");
    const QJsonObject response = co_await m_client->post(path, body, false);
    if (response.value(QLatin1String("verificationRequired")).toBool())
        co_return PendingVerification{email.trimmed(), optionalText(response.value(QLatin1String("devCode")))};
    co_await establish(response);
    co_return std::nullopt;
}

QCoro::Task<> AuthStore::verifyEmail(QString email, QString code)
{
    const QJsonObject body = withDevice({{QStringLiteral("email"), email}, {QStringLiteral("code"), code}});
    const QString path = QStringLiteral("/auth/verify-email");
    const QJsonObject response = co_await m_client->post(path, body, false);
    co_await establish(response);
}

QCoro::Task<std::optional<QString>> AuthStore::resendCode(QString email)
{
    const QString path = QStringLiteral("/auth/resend-code");
    // Both code requests share one body and answer shape, differing only in the path.
    co_return co_await requestCode(path, email);
}

QCoro::Task<std::optional<QString>> AuthStore::forgotPassword(QString email)
{
    const QString path = QStringLiteral("/auth/forgot-password");
    co_return co_await requestCode(path, email);
}

QCoro::Task<std::optional<QString>> AuthStore::requestCode(QString path, QString email)
{
    const QJsonObject body{{QStringLiteral("email"), email}};
    const QJsonObject response = co_await m_client->post(path, body, false);
    co_return optionalText(response.value(QLatin1String("devCode")));
}

QCoro::Task<> AuthStore::resetPassword(QString email, QString code, QString newPassword)
{
    const QJsonObject body{{QStringLiteral("email"), email},
                           {QStringLiteral("code"), code},
                           {QStringLiteral("newPassword"), newPassword}};
    const QString path = QStringLiteral("/auth/reset-password");
    co_await m_client->post(path, body, false);
}

QCoro::Task<> AuthStore::changePassword(QString currentPassword, QString newPassword)
{
    const QJsonObject body{{QStringLiteral("currentPassword"), currentPassword},
                           {QStringLiteral("newPassword"), newPassword}};
    const QString path = QStringLiteral("/me/password");
    co_await m_client->post(path, body, true);
    // The saved biometric record holds the old password, so it is removed without raising and any
    // vault failure is reported through vaultError().
    co_await removeBiometricRecord(false);
    co_await clearSession();
}

QCoro::Task<> AuthStore::updateName(QString displayName)
{
    const QString path = QStringLiteral("/me");
    const QJsonObject body{{QStringLiteral("displayName"), displayName}};
    const QJsonObject response = co_await m_client->patch(path, body);
    // adoptUser raises on a malformed answer before m_user changes, so no changed() is emitted
    // then.
    co_await adoptUser(response);
    Q_EMIT changed();
}

QCoro::Task<> AuthStore::setAvatar(QByteArray jpeg)
{
    const QString path = QStringLiteral("/me/avatar");
    // The photo travels base64-encoded inside JSON; the local copy is set only after the service
    // has accepted it.
    const QJsonObject body{{QStringLiteral("image"), QString::fromLatin1(jpeg.toBase64())}};
    const QJsonObject response = co_await m_client->put(path, body);
    co_await adoptUser(response);
    m_avatar = jpeg;
    cacheAvatar(jpeg);
    Q_EMIT changed();
}

QCoro::Task<> AuthStore::removeAvatar()
{
    const QString path = QStringLiteral("/me/avatar");
    const QJsonObject response = co_await m_client->remove(path);
    co_await adoptUser(response);
    m_avatar.reset();
    cacheAvatar(std::nullopt);
    Q_EMIT changed();
}

QCoro::Task<> AuthStore::refreshProfile()
{
    if (!m_user)
        co_return;
    // Runs in the background: the store may be gone, or its session over, when an answer comes.
    QPointer<AuthStore> self(this);
    // Captured so the checks below can tell whether a sign-out or new sign-in happened while
    // awaiting.
    const quint64 session = m_session;
    // When self is null the check short-circuits before m_session is read through a destroyed
    // object.
    const auto current = [&] { return self && m_session == session; };
    const std::optional<QString> before = m_user->avatarUpdatedAt;
    try {
        const QString me = QStringLiteral("/me");
        const QJsonObject response = co_await m_client->get(me);
        if (!current())
            co_return;
        co_await adoptUser(response);
        if (!current())
            co_return;
        const std::optional<QString> stamp = m_user->avatarUpdatedAt;
        // Downloads when the service has a stamp and either no photo is held or the stamp moved.
        // Before "A", now "A" with a photo held: skip; now "B": download.
        if (stamp && !(m_avatar && stamp == before)) {
            const QString path = QStringLiteral("/me/avatar");
            const std::optional<QByteArray> bytes = co_await m_client->getBytes(path);
            if (!current())
                co_return;
            // No bytes means the photo could not be fetched; the current one is kept.
            if (bytes) {
                m_avatar = bytes;
                cacheAvatar(bytes);
            }
        } else if (!stamp && m_avatar) {
            m_avatar.reset();
            cacheAvatar(std::nullopt);
        }
    } catch (...) {
        // Whatever was taken so far stays; the next refresh tries the rest again.
    }
    if (current())
        Q_EMIT changed();
}

QCoro::Task<> AuthStore::signOut()
{
    // The client's token is the newest; the vault's is the one a restart would use.
    std::optional<QString> token = m_client->refreshToken();
    if (!token) {
        try {
            token = co_await m_secrets->read(AccountKeys::refreshToken);
        } catch (const SecretStoreError &) {
        }
    }
    // Without any token there is nothing to revoke, but the local session is still cleared.
    if (token)
        co_await endOnService(*token);
    co_await clearSession();
}

QCoro::Task<> AuthStore::endOnService(QString refreshToken)
{
    QJsonObject body;
    body.insert(QStringLiteral("refreshToken"), refreshToken);
    const QString path = QStringLiteral("/auth/logout");
    try {
        co_await m_client->post(path, body, false);
    } catch (const ApiException &) {
        // Offline: the session still ends here.
    }
}

QCoro::Task<> AuthStore::deleteAccount(QString password)
{
    const QString path = QStringLiteral("/me");
    const QJsonObject body{{QStringLiteral("password"), password}};
    // The service call comes first, so a wrong password raises before anything local changes.
    co_await m_client->remove(path, body);
    co_await removeBiometricRecord(false);
    co_await bestEffort(m_secrets->remove(AccountKeys::appLock));
    m_appLockEnabled = false;
    // Must run before clearSession(): the cache key needs m_user, which clearSession() resets.
    cacheAvatar(std::nullopt);
    co_await clearSession();
    // Unlike a sign-out, deleting the account also forgets whose data the ledger holds.
    co_await forgetDataOwner();
}

QCoro::Task<> AuthStore::forgetDataOwner()
{
    co_await bestEffort(m_secrets->remove(AccountKeys::dataOwner));
    m_dataOwner.reset();
    Q_EMIT changed();
}

bool AuthStore::consumeOwnerChange()
{
    // Returns the flag as it was and leaves it false, so each owner change is reported once.
    return std::exchange(m_ownerChanged, false);
}

QCoro::Task<> AuthStore::adoptUser(QJsonObject response)
{
    const UserProfile profile = profileOf(response);
    m_user = profile;
    // The profile in memory changes even if the vault keeps the old one; only the next start would
    // show the stale name.
    co_await bestEffort(m_secrets->write(AccountKeys::user, userJson(profile)));
}

QCoro::Task<> AuthStore::clearSession()
{
    // Tokens leave the client first, so no request made during the awaits below still carries
    // them.
    m_client->clearTokens();
    co_await bestEffort(m_secrets->remove(AccountKeys::refreshToken));
    co_await bestEffort(m_secrets->remove(AccountKeys::user));
    m_user.reset();
    m_avatar.reset();
    m_status = AuthStatus::signedOut;
    // Invalidates any profile refresh still waiting on the ended session.
    ++m_session;
    Q_EMIT changed();
}

void AuthStore::handleExpired()
{
    // Set before the session is cleared, so the changed() emitted there already shows why the user
    // was signed out.
    m_sessionExpired = true;
    // The returned task is not awaited: the client's hook cannot wait for the vault removals.
    clearSession();
}

QCoro::Task<> AuthStore::storeRefreshToken(QString token)
{
    // The session goes on in memory; only the next start is affected, so it is reported, not raised.
    co_await bestEffort(m_secrets->write(AccountKeys::refreshToken, token));
}

QCoro::Task<> AuthStore::bestEffort(QCoro::Task<> step)
{
    bool failed = false;
    try {
        // Only vault failures are absorbed; any other exception from the step still propagates.
        co_await std::move(step);
    } catch (const SecretStoreError &) {
        failed = true;
    }
    // Only the first failure is recorded and announced; later ones leave the message and emit
    // nothing.
    if (failed && m_vaultError.isEmpty()) {
        m_vaultError = vaultUnavailable().message();
        Q_EMIT changed();
    }
}

void AuthStore::loadCachedAvatar()
{
    // Reset first so a previous user's photo never stays shown for the next one.
    m_avatar.reset();
    if (!m_user)
        return;
    const std::optional<QString> text = m_prefs->text(AccountKeys::avatar(m_user->id));
    if (!text)
        return;
    // A damaged entry counts as no photo; the next refresh downloads it again.
    auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An empty decode is treated like a damaged one.
    if (decoded && !decoded.decoded.isEmpty())
        m_avatar = std::move(decoded.decoded);
}

void AuthStore::cacheAvatar(const std::optional<QByteArray> &jpeg)
{
    // Without a user there is no id to build the per-user key, so nothing is written.
    if (!m_user)
        return;
    PreferenceBatch batch;
    if (jpeg)
        batch.set(AccountKeys::avatar(m_user->id), QString::fromLatin1(jpeg->toBase64()));
    else
        batch.remove(AccountKeys::avatar(m_user->id));
    // The set or the removal goes to the preference store as a single committed batch.
    m_prefs->commit(std::move(batch));
}
