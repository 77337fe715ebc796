// SPDX-License-Identifier: GPL-3.0-or-later
#include "account_fixture.h"

#include "account/account_keys.h"

#include <QJsonDocument>

#include <functional>

namespace {

const QString kEmail = QStringLiteral("a@example.com");
const QString kPassword = QStringLiteral("password1");

} // namespace

// Every test here starts signed in as kEmail. restore() runs before signIn() because an unrestored
// store stays in the loading status, as the login-failure test in auth_store_test shows.
class AccountSecurityTest : public AccountTest
{
protected:
    void SetUp() override
    {
        account(kEmail);
        awaitTask(auth().restore());
        signIn(kEmail);
    }
};

// The prompt comes first: when it is not passed, nothing changes and nothing is sent.
TEST_F(AccountSecurityTest, CancelledPromptsChangeAndSendNothing)
{
    // In each case, prepare brings the store to where run's prompt applies. reason is the text the
    // prompt must show, and message is the error text expected when the prompt is refused.
    struct Case {
        const char *name;
        std::function<void()> prepare;
        std::function<QCoro::Task<>()> run;
        QString reason;
        QString message;
    };
    // Switching off and biometric sign-in first need their feature turned on by prepare. The last
    // case also signs out, because biometric sign-in starts from a signed-out store.
    const Case cases[] = {
        {"turn the lock on", [] {}, [this] { return auth().enableAppLock(); }, QStringLiteral("Turn on the Kovani lock"),
         QStringLiteral("Biometric confirmation did not work. The lock stays off.")},
        {"turn the lock off", [this] { awaitTask(auth().enableAppLock()); },
         [this] { return auth().disableAppLock(); }, QStringLiteral("Turn off the Kovani lock"),
         QStringLiteral("Biometric confirmation did not work. The lock stays on.")},
        {"turn biometric sign-in on", [] {}, [this] { return auth().enableBiometric(kPassword); },
         QStringLiteral("Turn on biometric sign-in for Kovani"),
         QStringLiteral("Biometric confirmation did not work. Biometric sign-in stays off.")},
        {"sign in with biometrics",
         [this] {
             awaitTask(auth().enableBiometric(kPassword));
             awaitTask(auth().signOut());
         },
         [this] { return auth().loginWithBiometric(); }, QStringLiteral("Sign in to Kovani"),
         QStringLiteral("Biometric sign-in was cancelled.")},
    };
    // The cases share one fixture and run in order. The lock that the first case fails to turn on
    // is then turned on by the second case's prepare, and it stays on through the later cases.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Settling and then clearing keeps requests caused by prepare, such as the sign-out's, out
        // of the check below.
        network.settle();
        network.clear();
        const auto entries = vault.entries();
        const AuthStatus status = auth().status();
        const bool lock = auth().appLockEnabled();
        const bool biometric = auth().biometricLogin();
        // The refusal is queued after prepare, so only run's prompt is refused and not the prompts
        // prepare itself triggers.
        biometrics.queue(false);
        const ApiException e = expectApiError(c.run(), QStringLiteral("biometric_failed"));
        // Status 0 means the error was raised on the device, with no HTTP answer behind it.
        EXPECT_EQ(e.status(), 0);
        EXPECT_EQ(e.message(), c.message);
        EXPECT_EQ(biometrics.reasons().last(), c.reason);
        // The recorded requests are joined into the failure message so a stray call is named.
        EXPECT_TRUE(network.requests().isEmpty()) << network.requests().join(u',').toStdString();
        EXPECT_EQ(vault.entries(), entries);
        EXPECT_EQ(auth().status(), status);
        EXPECT_EQ(auth().appLockEnabled(), lock);
        EXPECT_EQ(auth().biometricLogin(), biometric);
    }
}

TEST_F(AccountSecurityTest, LockSwitchesOnAndOffThroughThePrompt)
{
    awaitTask(auth().enableAppLock());
    EXPECT_TRUE(auth().appLockEnabled());
    // An enabled lock is stored as the text "1". Disabling removes the entry rather than writing
    // another value.
    EXPECT_EQ(vault.entries().value(AccountKeys::appLock), QStringLiteral("1"));
    awaitTask(auth().disableAppLock());
    EXPECT_FALSE(auth().appLockEnabled());
    EXPECT_FALSE(vault.entries().contains(AccountKeys::appLock));
    // Each switch prompts once, and the SetUp sign-in adds no prompt, so the total is two.
    EXPECT_EQ(biometrics.prompts(), 2);
}

TEST_F(AccountSecurityTest, LockCannotBeKeptWithoutTheVault)
{
    // With the vault refusing writes the lock cannot be recorded, so it is refused rather than
    // kept only in memory.
    vault.setUnavailable(true);
    expectApiError(auth().enableAppLock(), QStringLiteral("vault_unavailable"));
    EXPECT_FALSE(auth().appLockEnabled());
}

TEST_F(AccountSecurityTest, BiometricSignInUsesTheStoredPassword)
{
    awaitTask(auth().enableBiometric(kPassword));
    EXPECT_TRUE(auth().biometricLogin());
    awaitTask(auth().signOut());
    EXPECT_TRUE(auth().biometricLogin()); // signing out keeps it
    // No password is passed here, so sign-in can only succeed with the password stored by
    // enableBiometric.
    awaitTask(auth().loginWithBiometric());
    EXPECT_EQ(auth().status(), AuthStatus::signedIn);
    EXPECT_EQ(auth().user()->email, kEmail);
}

TEST_F(AccountSecurityTest, WrongPasswordKeepsBiometricSignInOff)
{
    // The password is checked with the service before anything is stored, so a wrong one fails
    // with 401 and the session stays signed in.
    const ApiException e = expectApiError(auth().enableBiometric(QStringLiteral("wrong")),
                                          QStringLiteral("invalid_credentials"));
    EXPECT_EQ(e.status(), 401);
    EXPECT_FALSE(auth().biometricLogin());
    EXPECT_FALSE(vault.entries().contains(AccountKeys::biometricLogin));
    EXPECT_EQ(auth().status(), AuthStatus::signedIn);
}

TEST_F(AccountSecurityTest, PasswordChangedElsewhereTurnsBiometricSignInOff)
{
    awaitTask(auth().enableBiometric(kPassword));
    awaitTask(auth().signOut());
    // The change is made through a second session straight on the service, so this store learns of
    // it only at the next sign-in.
    const QString other = otherDeviceToken(kEmail);
    ASSERT_EQ(server.post(QStringLiteral("/me/password"),
                          {{"currentPassword", kPassword}, {"newPassword", "password2"}}, other)
                  .status,
              200);
    // The stored password is now rejected. That rejection removes the biometric record and leaves
    // the store signed out.
    const ApiException e = expectApiError(auth().loginWithBiometric(), QStringLiteral("invalid_credentials"));
    EXPECT_EQ(e.status(), 401);
    EXPECT_EQ(e.message(), QStringLiteral("Your password changed, so biometric sign-in was turned off. Sign in with "
                                          "your password, then turn it on again."));
    EXPECT_FALSE(auth().biometricLogin());
    EXPECT_FALSE(vault.entries().contains(AccountKeys::biometricLogin));
    EXPECT_EQ(auth().status(), AuthStatus::signedOut);
}

TEST_F(AccountSecurityTest, OtherFailuresKeepTheBiometricRecord)
{
    awaitTask(auth().enableBiometric(kPassword));
    awaitTask(auth().signOut());
    // Resetting the server makes the service unreachable. An offline failure says nothing about
    // the password, so the record stays.
    server.server.reset();
    expectApiError(auth().loginWithBiometric(), QStringLiteral("offline"));
    EXPECT_TRUE(auth().biometricLogin());
    EXPECT_TRUE(vault.entries().contains(AccountKeys::biometricLogin));
}

TEST_F(AccountSecurityTest, MissingOrDamagedRecordMeansNotSetUp)
{
    // An empty string means no record at all. The other value has a number where the email text
    // belongs.
    for (const QString &stored : {QString(), QStringLiteral("{\"email\":1}")}) {
        // Each round turns biometric sign-in on afresh, because the previous round's vault.clear()
        // removed the record and the session with it.
        awaitTask(auth().enableBiometric(kPassword));
        awaitTask(auth().signOut());
        vault.clear();
        if (!stored.isEmpty())
            vault.seed(AccountKeys::biometricLogin, stored);
        network.clear();
        const ApiException e = expectApiError(auth().loginWithBiometric(), QStringLiteral("biometric_off"));
        EXPECT_EQ(e.message(), QStringLiteral("Biometric sign-in is not set up. Sign in with your password."));
        EXPECT_FALSE(auth().biometricLogin());
        EXPECT_FALSE(vault.entries().contains(AccountKeys::biometricLogin));
        // A record that is missing or unreadable is rejected before any request is sent.
        EXPECT_TRUE(network.requests().isEmpty());
        // Signing in again restores the state the next round's enableBiometric needs.
        signIn(kEmail);
    }
}

TEST_F(AccountSecurityTest, NoVerificationMeansNoPrompt)
{
    // With no verification available, confirmBiometric() reports false and enableAppLock() fails
    // without ever showing a prompt.
    biometrics.setAvailable(false);
    EXPECT_FALSE(awaitTask(auth().biometricsAvailable()));
    EXPECT_FALSE(awaitTask(auth().confirmBiometric()));
    expectApiError(auth().enableAppLock(), QStringLiteral("biometric_failed"));
    EXPECT_EQ(biometrics.prompts(), 0);
}
