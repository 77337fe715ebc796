// SPDX-License-Identifier: GPL-3.0-or-later
#include "auth_test_support.h"
#include "await_task.h"
#include "features/auth/forgot_password_form.h"
#include "features/auth/register_form.h"
#include "features/auth/verify_email_form.h"
#include "ui_rig.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Shared by the sign-ups, the mailer lookups and the subtitle and notice texts below; those texts
// embed this address verbatim, so changing it means changing them too.
const QString kEmail = QStringLiteral("asha@example.com");
// Nine characters, so it clears the 8-character minimum that the forms enforce (a 7-character
// password gets "Use at least 8 characters").
const QString kPassword = QStringLiteral("password1");
// A service base that no test server answers. Tests that use it either stop at field validation
// before any request or expect the can't-reach-the-server message.
const QString kOffline = QStringLiteral("http://127.0.0.1:9/api/v1");

// A signed-out app over the given service.
struct App
{
    // The restore is awaited so the auth status has settled to signed out before any form is
    // attached; the status checks in the tests rely on that starting point.
    explicit App(const QString &apiBase) : rig({1240, 820}, apiBase) { awaitTask(rig.auth->restore()); }

    // A template so one helper serves the register, verify and forgot-password forms. Each of them
    // needs the rig's session before an action can send a request.
    template<typename Form>
    void attach(Form &form)
    {
        form.setSession(rig.context->session());
    }

    UiRig rig;
};

// Sets the four fields exactly as given, with no trimming, so tests can pass padded or invalid
// values and see how the form itself treats them.
void fill(RegisterForm &form, const QString &name, const QString &email, const QString &password,
          const QString &confirmation)
{
    form.name()->setText(name);
    form.email()->setText(email);
    form.password()->setText(password);
    form.confirmation()->setText(confirmation);
}

} // namespace

// Registration alone leaves the app signed out and only reports that verification is needed.
// Signing in happens only after the verify form accepts the code.
TEST(RegisterForm, RegistrationThenVerificationSignsIn)
{
    ServerHarness server(QStringLiteral("sqlite"));
    App app(apiBaseOf(server));
    RegisterForm reg;
    app.attach(reg);
    QSignalSpy verification(&reg, &RegisterForm::verificationNeeded);
    // The padding on the name and email checks that the form trims them: the signal carries the
    // bare address and the stored display name has no surrounding spaces.
    fill(reg, QStringLiteral("  Asha Rao "), QStringLiteral(" ") + kEmail, kPassword, kPassword);
    reg.createAccount();
    ASSERT_TRUE(finished(reg));
    // The form's error is streamed into the failure message, so a missing signal shows why the
    // request failed.
    ASSERT_EQ(verification.count(), 1) << reg.error().toStdString();
    const QString email = verification.at(0).at(0).toString();
    const QString devCode = verification.at(0).at(1).toString();
    EXPECT_EQ(email, kEmail);
    // The second signal argument is the development code, and it must match what the test mailer
    // recorded for this address.
    EXPECT_EQ(devCode, server.mailer->lastCodeFor(kEmail));
    EXPECT_EQ(app.rig.auth->status(), AuthStatus::signedOut);

    VerifyEmailForm verify;
    app.attach(verify);
    verify.setEmail(email);
    verify.setDevCode(devCode);
    // Opening the form copies the development code into the code field, so the user can verify
    // without typing.
    verify.open();
    EXPECT_EQ(verify.code()->text(), devCode);
    EXPECT_EQ(verify.developmentNoticeText(),
              QStringLiteral("Development build: no email is sent. Your code is %1 (filled in for you).").arg(devCode));
    EXPECT_EQ(verify.subtitle(),
              QStringLiteral("We sent a 6-digit code to asha@example.com. Enter it to confirm your address."));
    QSignalSpy signedIn(&verify, &VerifyEmailForm::signedIn);
    verify.verify();
    ASSERT_TRUE(finished(verify));
    EXPECT_EQ(signedIn.count(), 1) << verify.error().toStdString();
    EXPECT_EQ(app.rig.auth->status(), AuthStatus::signedIn);
    EXPECT_EQ(app.rig.auth->user()->displayName, QStringLiteral("Asha Rao"));
}

// All four checks fail at once: a name that is blank after trimming, an address with no domain, a
// 7-character password and a confirmation that differs. The form stays not busy, so no request
// reaches the offline base.
TEST(RegisterForm, InvalidFieldsAllShowTheirMessages)
{
    App app(kOffline);
    RegisterForm reg;
    app.attach(reg);
    fill(reg, QStringLiteral("   "), QStringLiteral("asha"), QStringLiteral("1234567"), QStringLiteral("12345678"));
    reg.createAccount();
    EXPECT_FALSE(reg.busy());
    EXPECT_EQ(reg.name()->error(), QStringLiteral("Enter your name"));
    EXPECT_EQ(reg.email()->error(), QStringLiteral("Enter a valid email address"));
    EXPECT_EQ(reg.password()->error(), QStringLiteral("Use at least 8 characters"));
    EXPECT_EQ(reg.confirmation()->error(), QStringLiteral("Passwords do not match"));
}

// The form is busy straight after the call, so the request has started. Waiting for it to finish
// then yields the offline message.
TEST(RegisterForm, UnreachableServiceShowsTheOfflineMessage)
{
    App app(kOffline);
    RegisterForm reg;
    app.attach(reg);
    fill(reg, QStringLiteral("Asha"), kEmail, kPassword, kPassword);
    reg.createAccount();
    EXPECT_TRUE(reg.busy());
    ASSERT_TRUE(finished(reg));
    EXPECT_EQ(reg.error(), QStringLiteral("Can\u2019t reach the server. Check your connection."));
}

// The verification screen of an account registered on a test service.
struct PendingAccount
{
    // Registers an unverified account directly on the server and points a verify form at it. The
    // server member is declared before the app because the app's initializer reads
    // apiBaseOf(server), and members are built in declaration order.
    PendingAccount()
    {
        registerUnverified(server, kEmail, kPassword);
        verify.setSession(app.rig.context->session());
        verify.setEmail(kEmail);
    }

    ServerHarness server{QStringLiteral("sqlite")};
    App app{apiBaseOf(server)};
    VerifyEmailForm verify;
};

TEST(VerifyEmailForm, WrongCodeShowsTheServiceMessage)
{
    PendingAccount f;
    VerifyEmailForm &verify = f.verify;
    verify.open();
    EXPECT_EQ(verify.code()->text(), QString());

    // Five digits are rejected locally: the form never turns busy and the error sits on the code
    // field.
    verify.code()->setText(QStringLiteral("12345"));
    verify.verify();
    EXPECT_FALSE(verify.busy());
    EXPECT_EQ(verify.code()->error(), QStringLiteral("Enter the 6-digit code"));

    const QString real = f.server.mailer->lastCodeFor(kEmail);
    // Picks a six-digit code that cannot equal the real one. The server then has to reject it,
    // instead of accepting it by chance.
    verify.code()->setText(real == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
    verify.verify();
    ASSERT_TRUE(finished(verify));
    EXPECT_EQ(verify.error(), QStringLiteral("That code is wrong or has expired. Ask for a new one."));
    EXPECT_EQ(f.app.rig.auth->status(), AuthStatus::signedOut);
}

TEST(VerifyEmailForm, ResendWaitsOutTheCooldownAndRestartsIt)
{
    PendingAccount f;
    VerifyEmailForm &verify = f.verify;
    // The development code makes open() fill the field. Later the successful resend replaces it
    // with the newly sent code.
    verify.setDevCode(QStringLiteral("111111"));
    verify.open();

    // Opening starts a 30-second countdown, and resend stays refused until it runs out.
    EXPECT_EQ(verify.cooldown(), 30);
    EXPECT_TRUE(verify.ticking());
    EXPECT_FALSE(verify.canResend());
    EXPECT_EQ(verify.resendLabel(), QStringLiteral("Send a new code in 30s"));
    verify.resend();
    EXPECT_FALSE(verify.busy()) << "a resend during the cool-down is refused";

    // Each tick removes one second: 29 ticks take 30 down to 1, and the 30th reaches 0. At 0 the
    // countdown stops ticking, resend is allowed and the label loses its countdown.
    for (int second = 0; second < 29; ++second)
        verify.tick();
    EXPECT_EQ(verify.resendLabel(), QStringLiteral("Send a new code in 1s"));
    EXPECT_FALSE(verify.canResend());
    verify.tick();
    EXPECT_EQ(verify.cooldown(), 0);
    EXPECT_FALSE(verify.ticking());
    EXPECT_TRUE(verify.canResend());
    EXPECT_EQ(verify.resendLabel(), QStringLiteral("Send a new code"));

    // A successful resend overwrites both the stored development code and the field text with the
    // mailer's new code, and restarts the countdown at 30.
    verify.resend();
    EXPECT_FALSE(verify.canResend()) << "busy while the code is sent";
    ASSERT_TRUE(finished(verify));
    EXPECT_EQ(verify.error(), QString());
    EXPECT_EQ(verify.notice(), QStringLiteral("We sent a new code to asha@example.com."));
    const QString fresh = f.server.mailer->lastCodeFor(kEmail);
    EXPECT_EQ(verify.devCode(), fresh);
    EXPECT_EQ(verify.code()->text(), fresh);
    EXPECT_EQ(verify.cooldown(), 30);
    EXPECT_TRUE(verify.ticking());
    EXPECT_FALSE(verify.canResend());

    // The notice goes as the next attempt starts.
    verify.verify();
    EXPECT_EQ(verify.notice(), QString());
    ASSERT_TRUE(finished(verify));
    EXPECT_EQ(f.app.rig.auth->status(), AuthStatus::signedIn);
}

// Relies on the real timer rather than tick(): within 2.5 s the countdown must drop from 30 to 29.
// The offline base is enough because only the countdown is observed.
TEST(VerifyEmailForm, CooldownRunsOnTheClock)
{
    App app(kOffline);
    VerifyEmailForm verify;
    app.attach(verify);
    verify.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return verify.cooldown() == 29; }, 2500));
    EXPECT_TRUE(verify.ticking());
}

// Walks all three steps: the email step, sending the code (which moves to the code step and fills
// in an 8-character code), then updating the password (which moves to the done step). A final
// login with the new password shows the change took effect on the server.
TEST(ForgotPasswordForm, EmailThenCodeThenDone)
{
    ServerHarness server(QStringLiteral("sqlite"));
    server.signUp(kEmail);
    App app(apiBaseOf(server));
    ForgotPasswordForm reset;
    app.attach(reset);
    reset.setStartEmail(kEmail);
    reset.open();
    EXPECT_EQ(reset.email()->text(), kEmail);
    EXPECT_EQ(reset.step(), ForgotPasswordForm::EmailStep);
    EXPECT_EQ(reset.title(), QStringLiteral("Forgot password?"));
    EXPECT_EQ(reset.subtitle(), QStringLiteral("Enter your email and we\u2019ll send you a reset code."));

    reset.sendCode();
    ASSERT_TRUE(finished(reset));
    ASSERT_EQ(reset.step(), ForgotPasswordForm::CodeStep) << reset.error().toStdString();
    EXPECT_TRUE(reset.codeSent());
    EXPECT_EQ(reset.title(), QStringLiteral("Enter your code"));
    const QString code = server.mailer->lastCodeFor(kEmail);
    EXPECT_EQ(code.size(), 8);
    EXPECT_EQ(reset.devCode(), code);
    EXPECT_EQ(reset.code()->text(), code);

    // A short password is rejected locally on the code step: an error appears on the field and
    // nothing is sent.
    reset.newPassword()->setText(QStringLiteral("short"));
    reset.updatePassword();
    EXPECT_EQ(reset.newPassword()->error(), QStringLiteral("Use at least 8 characters"));
    EXPECT_FALSE(reset.busy());

    reset.newPassword()->setText(QStringLiteral("new-password"));
    // Spaces around the code are accepted, so the form trims the code before sending it.
    reset.code()->setText(QStringLiteral(" ") + code + QStringLiteral(" "));
    reset.updatePassword();
    ASSERT_TRUE(finished(reset));
    EXPECT_EQ(reset.step(), ForgotPasswordForm::DoneStep) << reset.error().toStdString();
    EXPECT_TRUE(reset.done());
    EXPECT_EQ(reset.title(), QStringLiteral("Password updated"));
    EXPECT_EQ(reset.subtitle(), QStringLiteral("You can now sign in with your new password."));

    awaitTask(app.rig.auth->login(kEmail, QStringLiteral("new-password")));
    EXPECT_EQ(app.rig.auth->status(), AuthStatus::signedIn);
}

// A wrong code keeps the form on the code step with an error. Choosing a different email goes back
// to the email step, clears the error and keeps the address that was typed.
TEST(ForgotPasswordForm, WrongCodeThenAnotherAddress)
{
    ServerHarness server(QStringLiteral("sqlite"));
    server.signUp(kEmail);
    App app(apiBaseOf(server));
    ForgotPasswordForm reset;
    app.attach(reset);
    reset.email()->setText(kEmail);
    reset.sendCode();
    ASSERT_TRUE(finished(reset));

    reset.code()->setText(QStringLiteral("ZZZZZZZZ"));
    reset.newPassword()->setText(QStringLiteral("new-password"));
    reset.updatePassword();
    ASSERT_TRUE(finished(reset));
    EXPECT_EQ(reset.step(), ForgotPasswordForm::CodeStep);
    EXPECT_FALSE(reset.error().isEmpty());

    reset.useDifferentEmail();
    EXPECT_EQ(reset.step(), ForgotPasswordForm::EmailStep);
    EXPECT_EQ(reset.error(), QString());
    EXPECT_EQ(reset.email()->text(), kEmail);
}

// An address without a top-level domain is blocked before any call. A valid address then fails to
// reach the server, and the form keeps the email step instead of advancing.
TEST(ForgotPasswordForm, OfflineKeepsTheEmailStep)
{
    App app(kOffline);
    ForgotPasswordForm reset;
    app.attach(reset);
    reset.email()->setText(QStringLiteral("asha@example"));
    reset.sendCode();
    EXPECT_EQ(reset.email()->error(), QStringLiteral("Enter a valid email address"));
    EXPECT_FALSE(reset.busy());

    reset.email()->setText(kEmail);
    reset.sendCode();
    ASSERT_TRUE(finished(reset));
    EXPECT_EQ(reset.step(), ForgotPasswordForm::EmailStep);
    EXPECT_EQ(reset.error(), QStringLiteral("Can\u2019t reach the server. Check your connection."));
}
