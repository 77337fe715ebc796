// SPDX-License-Identifier: GPL-3.0-or-later
#include "account_fixture.h"

#include "account/account_keys.h"
#include "account/device_headers.h"

#include <QJsonDocument>
#include <QSignalSpy>

namespace {

// Prepends a fixed four-byte prefix to tail. The distinct tails "one" and "two" give distinct
// payloads, whose equality is then checked after they pass through the service and the cache.
QByteArray jpeg(const char *tail)
{
    return QByteArray("\xFF\xD8\xFF\xE0") + tail;
}

} // namespace

TEST_F(AccountTest, RestoreNeedsBothTheTokenAndTheUser)
{
    // Its id 7 matches the dataOwner entry seeded in every case below.
    const QString user = QStringLiteral(R"({"id":7,"email":"a@example.com","displayName":"A","avatarUpdatedAt":null})");
    // token says whether a refresh token is seeded. An empty user means no user entry is seeded.
    struct Case {
        const char *name;
        bool token;
        QString user;
        AuthStatus status;
    };
    // Only the last row has both parts. A user whose id is text counts as no user, so that row
    // stays signed out too.
    const Case cases[] = {
        {"nothing stored", false, {}, AuthStatus::signedOut},
        {"user without token", false, user, AuthStatus::signedOut},
        {"token without user", true, {}, AuthStatus::signedOut},
        {"malformed user", true, QStringLiteral("{\"id\":\"seven\"}"), AuthStatus::signedOut},
        {"token and user", true, user, AuthStatus::signedIn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        vault.clear();
        // The owner and lock entries are seeded in every case and are restored even when no
        // session is, as the checks on dataOwner and appLockEnabled show.
        vault.seed(AccountKeys::dataOwner, QStringLiteral("7"));
        vault.seed(AccountKeys::appLock, QStringLiteral("1"));
        if (c.token)
            vault.seed(AccountKeys::refreshToken, QStringLiteral("stored-token"));
        if (!c.user.isEmpty())
            vault.seed(AccountKeys::user, c.user);
        // The service is unreachable: a stored session is restored without asking it.
        restart(kClosedPort);
        // Right after a restart, and before restore(), the status is loading.
        EXPECT_EQ(auth().status(), AuthStatus::loading);
        awaitTask(auth().restore());
        EXPECT_EQ(auth().status(), c.status);
        EXPECT_EQ(auth().user().has_value(), c.status == AuthStatus::signedIn);
        EXPECT_EQ(auth().dataOwner(), std::optional<qint64>(7));
        EXPECT_TRUE(auth().appLockEnabled());
        EXPECT_FALSE(auth().biometricLogin());
        // Only the refresh token comes back from the vault. No access token is restored, so the
        // first call must refresh.
        EXPECT_EQ(app->client.accessToken(), std::nullopt);
        EXPECT_EQ(app->client.refreshToken().has_value(), c.status == AuthStatus::signedIn);
        // Any background request sent after restoring fails against the closed port. The status
        // must survive that.
        network.settle();
        // Being offline does not end a restored session.
        EXPECT_EQ(auth().status(), c.status);
        EXPECT_FALSE(auth().sessionExpired());
    }
}

TEST_F(AccountTest, RestoreWithTheVaultLockedSignsOutAndSaysWhy)
{
    // The seeded token cannot be read while the vault is unavailable, so restore ends signed out
    // and records the vault's message.
    vault.seed(AccountKeys::refreshToken, QStringLiteral("t"));
    vault.setUnavailable(true);
    awaitTask(auth().restore());
    EXPECT_EQ(auth().status(), AuthStatus::signedOut);
    EXPECT_EQ(auth().vaultError(), AuthStore::vaultUnavailable().message());
    EXPECT_TRUE(network.requests().isEmpty());
}

TEST_F(AccountTest, RegisterNeedingTheCodeChangesNothingThenVerifySignsIn)
{
    awaitTask(auth().restore());
    QSignalSpy changes(&auth(), &AuthStore::changed);
    // The surrounding spaces are trimmed from the email, as the check on pending->email shows.
    const std::optional<PendingVerification> pending =
        awaitTask(auth().registerAccount(QStringLiteral("  new@example.com "), QStringLiteral("New"),
                                         QStringLiteral("password1")));
    ASSERT_TRUE(pending.has_value());
    EXPECT_EQ(pending->email, QStringLiteral("new@example.com"));
    // The test service returns the verification code, so the test can verify without email.
    ASSERT_TRUE(pending->devCode.has_value());
    EXPECT_EQ(auth().status(), AuthStatus::signedOut);
    // A registration still awaiting its code stores nothing and emits no changed signal.
    EXPECT_TRUE(vault.entries().isEmpty());
    EXPECT_EQ(changes.count(), 0);

    awaitTask(auth().verifyEmail(pending->email, *pending->devCode));
    network.settle();
    EXPECT_EQ(auth().status(), AuthStatus::signedIn);
    EXPECT_EQ(auth().user()->email, QStringLiteral("new@example.com"));
    EXPECT_EQ(vault.entries().value(AccountKeys::refreshToken), app->client.refreshToken());
    // The owner is stored as the user id in decimal text.
    EXPECT_EQ(vault.entries().value(AccountKeys::dataOwner), QString::number(auth().user()->id));
    EXPECT_FALSE(auth().consumeOwnerChange()); // no owner recorded: the ledger is adopted
}

TEST_F(AccountTest, ServiceFailuresLeaveTheSessionAlone)
{
    // restore() is never called here, so a failed login leaves the status at loading rather than
    // signedOut.
    account(QStringLiteral("a@example.com"));
    const ApiException e = expectApiError(auth().login(QStringLiteral("a@example.com"), QStringLiteral("wrong")),
                                          QStringLiteral("invalid_credentials"));
    EXPECT_EQ(e.status(), 401);
    EXPECT_EQ(auth().status(), AuthStatus::loading);
    EXPECT_TRUE(vault.entries().isEmpty());
}

// Who owned the ledger before decides whether the next sign-in empties it.
TEST_F(AccountTest, OwnerChangesOnlyForAnotherUser)
{
    // A session that expires keeps its owner, so the next user is compared against it. An explicit
    // sign-out followed by forgetDataOwner() leaves no owner, so the next user adopts the ledger
    // without a change.
    struct Case {
        const char *name;
        bool expire; // the session ends by expiry; otherwise by the explicit sign-out flow
        const char *next;
        bool ownerChanged;
    };
    const Case cases[] = {
        {"expired, same user", true, "a@example.com", false},
        {"expired, other user", true, "b@example.com", true},
        {"signed out, other user", false, "b@example.com", false},
    };
    account(QStringLiteral("a@example.com"));
    account(QStringLiteral("b@example.com"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty vault, a fresh restart and a sign-in as the first user.
        vault.clear();
        restart();
        awaitTask(auth().restore());
        signIn(QStringLiteral("a@example.com"));
        // The first sign-in into an empty vault adopts the ledger, so no change is reported.
        EXPECT_FALSE(auth().consumeOwnerChange());
        const qint64 owner = *auth().dataOwner();
        if (c.expire) {
            // Both tokens run out; the next call finds the refresh token rejected.
            server.clock.advanceSeconds(61LL * 24 * 3600);
            // The profile refresh is the call that finds the refresh token rejected and ends the
            // session as expired.
            awaitTask(auth().refreshProfile());
            network.settle();
            EXPECT_TRUE(auth().sessionExpired());
            // The owner survives expiry both in memory and in the vault.
            EXPECT_EQ(auth().dataOwner(), owner);
            EXPECT_EQ(vault.entries().value(AccountKeys::dataOwner), QString::number(owner));
        } else {
            awaitTask(auth().signOut());
            // signOut() alone keeps the owner, as the offline sign-out test shows.
            // forgetDataOwner() is what clears it.
            awaitTask(auth().forgetDataOwner());
            EXPECT_FALSE(auth().sessionExpired());
            EXPECT_EQ(auth().dataOwner(), std::nullopt);
        }
        EXPECT_EQ(auth().status(), AuthStatus::signedOut);
        EXPECT_FALSE(vault.entries().contains(AccountKeys::refreshToken));
        EXPECT_FALSE(vault.entries().contains(AccountKeys::user));

        signIn(QString::fromLatin1(c.next));
        EXPECT_FALSE(auth().sessionExpired());
        // consumeOwnerChange() reports a change once and then reads false until the next change.
        EXPECT_EQ(auth().consumeOwnerChange(), c.ownerChanged);
        EXPECT_FALSE(auth().consumeOwnerChange());
        EXPECT_EQ(auth().dataOwner(), auth().user()->id);
    }
}

TEST_F(AccountTest, RotatedRefreshTokensAreKeptInTheVault)
{
    account(QStringLiteral("a@example.com"));
    signIn(QStringLiteral("a@example.com"));
    const QString first = vault.entries().value(AccountKeys::refreshToken);
    // That is 960 seconds, which is enough to force POST /auth/refresh on the next call.
    server.clock.advanceSeconds(16 * 60); // the access token runs out
    awaitTask(auth().refreshProfile());
    EXPECT_TRUE(network.requests().contains(QStringLiteral("POST /auth/refresh")));
    // The refresh hands out a new refresh token, which replaces the old one in the vault.
    EXPECT_NE(vault.entries().value(AccountKeys::refreshToken), first);
    EXPECT_EQ(vault.entries().value(AccountKeys::refreshToken), app->client.refreshToken());
    // A restart continues with the rotated token.
    restart();
    awaitTask(auth().restore());
    // This call refreshes with the rotated token. It would fail if the restart had restored the
    // first one.
    awaitTask(auth().refreshProfile());
    EXPECT_EQ(auth().status(), AuthStatus::signedIn);
    EXPECT_FALSE(auth().sessionExpired());
}

TEST_F(AccountTest, ProfilePhotoIsCachedAndOnlyDownloadedWhenItChanged)
{
    account(QStringLiteral("a@example.com"));
    signIn(QStringLiteral("a@example.com"));
    // The cache entry is keyed by user id, so each user's photo is cached separately.
    const QString cacheKey = AccountKeys::avatar(auth().user()->id);
    awaitTask(auth().setAvatar(jpeg("one")));
    EXPECT_EQ(auth().avatar(), jpeg("one"));
    // The cache holds the photo bytes as Base64 text.
    EXPECT_EQ(prefs.text(cacheKey), QString::fromLatin1(jpeg("one").toBase64()));

    // Next start: the cached photo shows at once and the unchanged stamp downloads nothing.
    restart();
    awaitTask(auth().restore());
    EXPECT_EQ(auth().avatar(), jpeg("one"));
    network.settle();
    network.clear();
    awaitTask(auth().refreshProfile());
    // The stamp is unchanged, so GET /me is the only request and no photo is downloaded.
    EXPECT_EQ(network.requests(), QStringList{QStringLiteral("GET /me")});

    // Changed on another device: downloaded.
    const QString other = otherDeviceToken(QStringLiteral("a@example.com"));
    // The service takes the image as Base64 inside a compact JSON object.
    const QByteArray body = QJsonDocument(QJsonObject{{"image", QString::fromLatin1(jpeg("two").toBase64())}})
                                .toJson(QJsonDocument::Compact);
    ASSERT_EQ(server.request("PUT", QStringLiteral("/me/avatar"), body, other).status, 200);
    awaitTask(auth().refreshProfile());
    EXPECT_EQ(auth().avatar(), jpeg("two"));
    EXPECT_EQ(prefs.text(cacheKey), QString::fromLatin1(jpeg("two").toBase64()));

    // Removed on another device: gone here too, cache included.
    ASSERT_EQ(server.request("DELETE", QStringLiteral("/me/avatar"), "{}", other).status, 200);
    awaitTask(auth().refreshProfile());
    EXPECT_FALSE(auth().hasAvatar());
    EXPECT_FALSE(prefs.contains(cacheKey));
}

TEST_F(AccountTest, ProfileAndPhotoEditsReachTheVaultAndCache)
{
    account(QStringLiteral("a@example.com"));
    signIn(QStringLiteral("a@example.com"));
    awaitTask(auth().updateName(QStringLiteral("Asha")));
    EXPECT_EQ(auth().user()->displayName, QStringLiteral("Asha"));
    // The vault keeps the user as JSON text, so the new name must appear in that stored copy.
    const QJsonObject stored = QJsonDocument::fromJson(vault.entries().value(AccountKeys::user).toUtf8()).object();
    EXPECT_EQ(stored.value(QLatin1String("displayName")).toString(), QStringLiteral("Asha"));

    awaitTask(auth().setAvatar(jpeg("one")));
    // Setting a photo sets its stamp. Removing the photo clears the stamp and the cached copy.
    ASSERT_TRUE(auth().user()->avatarUpdatedAt.has_value());
    awaitTask(auth().removeAvatar());
    EXPECT_FALSE(auth().hasAvatar());
    EXPECT_EQ(auth().user()->avatarUpdatedAt, std::nullopt);
    EXPECT_FALSE(prefs.contains(AccountKeys::avatar(auth().user()->id)));
}

TEST_F(AccountTest, ProfileRefreshThatOutlivesItsSessionIsDropped)
{
    account(QStringLiteral("a@example.com"));
    signIn(QStringLiteral("a@example.com"));
    // Without a refresh token the sign-out sends nothing, so it ends before GET /me is answered.
    app->client.setTokens(app->client.accessToken(), std::nullopt);
    vault.clear();
    // The refresh is started but not awaited, so its GET /me is already sent when the sign-out
    // runs.
    QCoro::Task<> refresh = auth().refreshProfile();
    awaitTask(auth().signOut());
    EXPECT_EQ(network.requests().last(), QStringLiteral("GET /me"));
    // The late answer arrives after sign-out and is dropped. It neither brings back a user nor
    // writes one to the vault.
    awaitTask(std::move(refresh));
    network.settle();
    EXPECT_EQ(auth().status(), AuthStatus::signedOut);
    EXPECT_EQ(auth().user(), std::nullopt);
    EXPECT_FALSE(vault.entries().contains(AccountKeys::user));
}

TEST_F(AccountTest, SignOutEndsTheSessionEvenOffline)
{
    account(QStringLiteral("a@example.com"));
    signIn(QStringLiteral("a@example.com"));
    const qint64 owner = auth().user()->id;
    // The server is gone, so the logout request fails. It is still attempted, and the local
    // session ends anyway.
    server.server.reset();
    awaitTask(auth().signOut());
    EXPECT_TRUE(network.requests().contains(QStringLiteral("POST /auth/logout")));
    EXPECT_EQ(auth().status(), AuthStatus::signedOut);
    EXPECT_EQ(app->client.refreshToken(), std::nullopt);
    EXPECT_FALSE(vault.entries().contains(AccountKeys::refreshToken));
    // The owner stays until the wiring has emptied the ledger.
    EXPECT_EQ(auth().dataOwner(), owner);
}

TEST_F(AccountTest, SignInThatTheVaultCannotKeepIsRefusedAndEndedOnTheService)
{
    account(QStringLiteral("a@example.com"));
    awaitTask(auth().restore());
    // The vault is made unavailable only after restore(), so the failure happens at the point
    // where the tokens must be stored.
    vault.setUnavailable(true);
    const ApiException e = expectApiError(auth().login(QStringLiteral("a@example.com"), QStringLiteral("password1")),
                                          QStringLiteral("vault_unavailable"));
    EXPECT_FALSE(e.message().isEmpty());
    EXPECT_EQ(auth().status(), AuthStatus::signedOut);
    EXPECT_EQ(app->client.refreshToken(), std::nullopt);
    // The login succeeds on the service, and the tokens cannot be kept, so a logout follows at
    // once. These are exactly the two requests sent.
    EXPECT_EQ(network.requests(),
              (QStringList{QStringLiteral("POST /auth/login"), QStringLiteral("POST /auth/logout")}));
    // Nothing was written anywhere else instead.
    vault.setUnavailable(false);
    EXPECT_TRUE(vault.entries().isEmpty());
    for (auto it = prefs.values().cbegin(); it != prefs.values().cend(); ++it)
        EXPECT_EQ(it.key(), DeviceHeaders::kDeviceIdKey);
}

TEST_F(AccountTest, ChangePasswordSignsOutWithoutExpiringAndTurnsBiometricsOff)
{
    account(QStringLiteral("a@example.com"));
    signIn(QStringLiteral("a@example.com"));
    awaitTask(auth().enableBiometric(QStringLiteral("password1")));
    ASSERT_TRUE(auth().biometricLogin());
    const qint64 owner = auth().user()->id;
    // Changing the password signs out without marking the session expired. It turns biometric
    // sign-in off and keeps the owner.
    awaitTask(auth().changePassword(QStringLiteral("password1"), QStringLiteral("password2")));
    EXPECT_EQ(auth().status(), AuthStatus::signedOut);
    EXPECT_FALSE(auth().sessionExpired());
    EXPECT_FALSE(auth().biometricLogin());
    EXPECT_FALSE(vault.entries().contains(AccountKeys::biometricLogin));
    EXPECT_EQ(auth().dataOwner(), owner);
    // The old password no longer works, so the sign-in uses the new one.
    signIn(QStringLiteral("a@example.com"), QStringLiteral("password2"));
    EXPECT_EQ(auth().status(), AuthStatus::signedIn);
}

TEST_F(AccountTest, DeleteAccountForgetsEverythingOfIt)
{
    account(QStringLiteral("a@example.com"));
    signIn(QStringLiteral("a@example.com"));
    const QString cacheKey = AccountKeys::avatar(auth().user()->id);
    awaitTask(auth().setAvatar(jpeg("one")));
    awaitTask(auth().enableBiometric(QStringLiteral("password1")));
    awaitTask(auth().enableAppLock());
    // A wrong password leaves the account and every setting in place.
    expectApiError(auth().deleteAccount(QStringLiteral("wrong")), QStringLiteral("wrong_password"));
    EXPECT_EQ(auth().status(), AuthStatus::signedIn);

    // Deleting the account clears the lock, biometric sign-in, the owner, the whole vault and the
    // cached photo.
    awaitTask(auth().deleteAccount(QStringLiteral("password1")));
    EXPECT_EQ(auth().status(), AuthStatus::signedOut);
    EXPECT_FALSE(auth().appLockEnabled());
    EXPECT_FALSE(auth().biometricLogin());
    EXPECT_EQ(auth().dataOwner(), std::nullopt);
    EXPECT_TRUE(vault.entries().isEmpty());
    EXPECT_FALSE(prefs.contains(cacheKey));
}

TEST_F(AccountTest, CodeRequestsYieldTheDevelopmentCode)
{
    account(QStringLiteral("a@example.com"));
    // The service answers with the reset code, which stands in for the email step.
    const std::optional<QString> code = awaitTask(auth().forgotPassword(QStringLiteral("a@example.com")));
    ASSERT_TRUE(code.has_value());
    awaitTask(auth().resetPassword(QStringLiteral("a@example.com"), *code, QStringLiteral("password2")));
    // Nothing here calls restore(), so the status stays loading until the sign-in below.
    EXPECT_EQ(auth().status(), AuthStatus::loading); // a reset does not sign in
    signIn(QStringLiteral("a@example.com"), QStringLiteral("password2"));
    EXPECT_EQ(auth().status(), AuthStatus::signedIn);
}
