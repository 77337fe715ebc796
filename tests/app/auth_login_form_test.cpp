// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/account_keys.h"
#include "auth_test_support.h"
#include "await_task.h"
#include "features/auth/login_form.h"
#include "ui_rig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The same address the harness signs up and the mailer is queried for.
const QString kEmail = QStringLiteral("asha@example.com");
const QString kPassword = QStringLiteral("password1");

// Biometric sign-in set up for `email` with `password` in the vault.
void storeBiometricRecord(UiRig &rig, const QString &email, const QString &password)
{
    // The biometric record is a JSON object holding the email and password. It is stored as text
    // under the biometric-login vault key, which is where the form looks for a set-up biometric
    // sign-in.
    const QJsonObject record{{"email", email}, {"password", password}};
    rig.vault.seed(AccountKeys::biometricLogin, QString::fromUtf8(QJsonDocument(record).toJson()));
}

// An app over the given service, its vault prepared by `seed` before the session is restored,
// with a sign-in form on its session.
struct LoginFixture
{
    // The seed runs before restore() so the vault and the biometric state already exist when the
    // session is restored. The form gets the session only after the restore has finished.
    explicit LoginFixture(const QString &apiBase, const std::function<void(UiRig &)> &seed = {})
        : rig({1240, 820}, apiBase)
    {
        if (seed)
            seed(rig);
        awaitTask(rig.auth->restore());
        form.setSession(rig.context->session());
    }

    // Sets the fields verbatim; trimming is left to the form under test.
    void fill(const QString &email, const QString &password)
    {
        form.email()->setText(email);
        form.password()->setText(password);
    }

    UiRig rig;
    LoginForm form;
};

} // namespace

// The form is busy right after signIn(). Success is judged by the signal, the auth status and an
// empty error, with the padded address still accepted.
TEST(LoginForm, SignsInWithTheTrimmedAddress)
{
    ServerHarness server(QStringLiteral("sqlite"));
    server.signUp(kEmail);
    LoginFixture f(apiBaseOf(server));
    QSignalSpy signedIn(&f.form, &LoginForm::signedIn);

    f.fill(QStringLiteral("  ") + kEmail + QStringLiteral(" "), kPassword);
    f.form.signIn();
    EXPECT_TRUE(f.form.busy());
    ASSERT_TRUE(finished(f.form));

    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_EQ(f.rig.auth->status(), AuthStatus::signedIn);
    EXPECT_EQ(f.form.error(), QString());
}

// For an unverified account, sign-in does not sign in. It emits verificationNeeded with the
// trimmed address and the 6-character development code from the mailer, and shows no error.
TEST(LoginForm, UnverifiedAccountOpensVerificationWithTheDevelopmentCode)
{
    ServerHarness server(QStringLiteral("sqlite"));
    registerUnverified(server, kEmail, kPassword);
    LoginFixture f(apiBaseOf(server));
    QSignalSpy verification(&f.form, &LoginForm::verificationNeeded);

    f.fill(kEmail + QStringLiteral("  "), kPassword);
    f.form.signIn();
    ASSERT_TRUE(finished(f.form));

    ASSERT_EQ(verification.count(), 1);
    EXPECT_EQ(verification.at(0).at(0).toString(), kEmail);
    EXPECT_EQ(verification.at(0).at(1).toString(), server.mailer->lastCodeFor(kEmail));
    EXPECT_EQ(verification.at(0).at(1).toString().size(), 6);
    EXPECT_EQ(f.form.error(), QString());
}

TEST(LoginForm, FailuresShowTheMessageAndANewAttemptClearsIt)
{
    ServerHarness server(QStringLiteral("sqlite"));
    server.signUp(kEmail);
    LoginFixture f(apiBaseOf(server));

    f.fill(kEmail, QStringLiteral("wrong-password"));
    f.form.signIn();
    ASSERT_TRUE(finished(f.form));
    EXPECT_EQ(f.form.error(), QStringLiteral("Incorrect email or password."));
    EXPECT_EQ(f.rig.auth->status(), AuthStatus::signedOut);

    // A new attempt clears the previous error at once, while the request is still running, and
    // only then waits for the result.
    f.form.password()->setText(kPassword);
    f.form.signIn();
    EXPECT_EQ(f.form.error(), QString()) << "the old error stays while the new attempt runs";
    ASSERT_TRUE(finished(f.form));
    EXPECT_EQ(f.rig.auth->status(), AuthStatus::signedIn);
}

TEST(LoginForm, UnreachableServiceShowsTheOfflineMessage)
{
    LoginFixture f(QStringLiteral("http://127.0.0.1:9/api/v1"));
    f.fill(kEmail, kPassword);
    f.form.signIn();
    ASSERT_TRUE(finished(f.form));
    EXPECT_EQ(f.form.error(), QStringLiteral("Can\u2019t reach the server. Check your connection."));
}

// Both fields fail locally and no request starts. Editing the email clears only that field's
// error; the password error stays until that field changes.
TEST(LoginForm, InvalidFieldsBlockTheCall)
{
    LoginFixture f(QStringLiteral("http://127.0.0.1:9/api/v1"));
    f.fill(QStringLiteral("asha@example"), QString());
    f.form.signIn();
    EXPECT_FALSE(f.form.busy());
    EXPECT_EQ(f.form.email()->error(), QStringLiteral("Enter a valid email address"));
    EXPECT_EQ(f.form.password()->error(), QStringLiteral("Enter your password"));

    // Editing a field takes its message away.
    f.form.email()->setText(kEmail);
    EXPECT_EQ(f.form.email()->error(), QString());
    EXPECT_EQ(f.form.password()->error(), QStringLiteral("Enter your password"));
}

// seedRefusedSession makes the restore end signed out with the session-ended banner. The banner
// stays while a new attempt runs and gives way once that attempt produces an error.
TEST(LoginForm, SessionEndedBannerGivesWayToAnError)
{
    ServerHarness server(QStringLiteral("sqlite"));
    LoginFixture f(apiBaseOf(server), [](UiRig &rig) { seedRefusedSession(rig.vault); });
    // Up to 20 s, because the refusal comes back from the server asynchronously after the restore
    // starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.rig.auth->status() == AuthStatus::signedOut; }, 20000));
    EXPECT_TRUE(f.form.showSessionEnded());

    f.fill(kEmail, kPassword);
    f.form.signIn();
    EXPECT_TRUE(f.form.showSessionEnded()) << "no error yet while the attempt runs";
    ASSERT_TRUE(finished(f.form));
    EXPECT_EQ(f.form.error(), QStringLiteral("Incorrect email or password."));
    EXPECT_FALSE(f.form.showSessionEnded());
}

// The form is destroyed while its request is in flight. The sign-in still completes on the auth
// side, and the form's outcome must be dropped without touching the deleted object.
TEST(LoginForm, OutcomeOfAFormThatIsGoneIsDropped)
{
    ServerHarness server(QStringLiteral("sqlite"));
    server.signUp(kEmail);
    UiRig rig({1240, 820}, apiBaseOf(server));
    awaitTask(rig.auth->restore());
    auto form = std::make_unique<LoginForm>();
    form->setSession(rig.context->session());
    form->email()->setText(kEmail);
    form->password()->setText(kPassword);
    form->signIn();
    form.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->status() == AuthStatus::signedIn; }, 20000));
}

// Three cases: set up and available shows the button, while missing either condition hides it.
// Each case builds a fresh fixture, so vault and biometric state never carry over between
// iterations.
TEST(LoginForm, BiometricButtonOnlyWhenSetUpAndAvailable)
{
    struct Case
    {
        bool setUp;
        bool available;
        bool shown;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        LoginFixture f(QStringLiteral("http://127.0.0.1:9/api/v1"), [&](UiRig &rig) {
            if (c.setUp)
                storeBiometricRecord(rig, kEmail, kPassword);
            rig.biometrics.setAvailable(c.available);
        });
        f.form.open();
        // Settling lets the asynchronous availability check finish before showBiometric() is read.
        f.rig.settle();
        EXPECT_EQ(f.form.showBiometric(), c.shown) << "set up " << c.setUp << ", available " << c.available;
    }
}

TEST(LoginForm, BiometricSignIn)
{
    ServerHarness server(QStringLiteral("sqlite"));
    server.signUp(kEmail);
    LoginFixture f(apiBaseOf(server), [](UiRig &rig) { storeBiometricRecord(rig, kEmail, kPassword); });
    f.form.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.form.showBiometric(); }));
    QSignalSpy signedIn(&f.form, &LoginForm::signedIn);

    // A cancelled prompt keeps the button and says so.
    f.rig.biometrics.queue(false);
    f.form.signInWithBiometric();
    ASSERT_TRUE(finished(f.form));
    EXPECT_EQ(f.form.error(), QStringLiteral("Biometric sign-in was cancelled."));
    EXPECT_TRUE(f.form.showBiometric());

    f.form.signInWithBiometric();
    ASSERT_TRUE(finished(f.form));
    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_EQ(f.form.error(), QString());
}

// The stored password no longer matches the server's. The rejection turns biometric sign-in off,
// hides the button and explains why.
TEST(LoginForm, BiometricRecordRejectedByTheServiceHidesTheButton)
{
    ServerHarness server(QStringLiteral("sqlite"));
    server.signUp(kEmail);
    LoginFixture f(apiBaseOf(server),
                   [](UiRig &rig) { storeBiometricRecord(rig, kEmail, QStringLiteral("changed-elsewhere")); });
    f.form.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.form.showBiometric(); }));

    f.form.signInWithBiometric();
    ASSERT_TRUE(finished(f.form));
    EXPECT_EQ(f.form.error(), QStringLiteral("Your password changed, so biometric sign-in was turned off. Sign in "
                                             "with your password, then turn it on again."));
    EXPECT_FALSE(f.form.showBiometric());
}
