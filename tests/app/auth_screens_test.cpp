// SPDX-License-Identifier: GPL-3.0-or-later
#include "auth_test_support.h"
#include "await_task.h"
#include "ui_rig.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// Signed up on the server where a test needs it, and shown back on the verify and forgot-password
// screens.
const QString kEmail = QStringLiteral("asha@example.com");

// Writes <name>-light.png and <name>-dark.png, and leaves the rig light.
void shootBoth(UiRig &rig, const QString &name)
{
    // Takes the light shot first, then the dark one, and switches back so any later shot or
    // assertion in the test sees the light theme.
    rig.shot(name + QStringLiteral("-light"));
    rig.setDark(true);
    rig.shot(name + QStringLiteral("-dark"));
    rig.setDark(false);
}

// On failure, prints every visible text joined by '|' so the actual screen contents show up in the
// log.
void expectTexts(const UiRig &rig, const QStringList &texts)
{
    for (const QString &text : texts)
        EXPECT_TRUE(rig.showsText(text)) << text.toStdString() << " not in "
                                         << rig.visibleTexts().join(u'|').toStdString();
}

// Polls for up to 20 s, for texts that appear only after a server round trip or a page transition.
bool waitForText(const UiRig &rig, const QString &text)
{
    return QTest::qWaitFor([&] { return rig.showsText(text); }, 20000);
}

// Texts that both the two-pane and the stacked sign-in layouts must show.
const QStringList kSignInTexts{
    QStringLiteral("Welcome back"), QStringLiteral("Sign in to see your money, synced everywhere."),
    QStringLiteral("Email"), QStringLiteral("Password"), QStringLiteral("Forgot password?"), QStringLiteral("Sign in"),
    QStringLiteral("New to Kovani?"), QStringLiteral("Create account"), QStringLiteral("Need help?"),
    QStringLiteral("EXPENSE & BUDGET TRACKER"), QStringLiteral("A PRODUCT OF")};

} // namespace

// At the rig's default size the page uses the two-pane frame, with a brand panel and no header.
// With no biometric record and no refused session, neither the biometric button nor the banner
// appears, and focus starts in the email field.
TEST(AuthScreens, SignInTwoPane)
{
    UiRig rig;
    awaitTask(rig.auth->restore());
    ASSERT_TRUE(rig.load(QStringLiteral("features/auth/LoginPage.qml")));
    expectTexts(rig, kSignInTexts);
    EXPECT_TRUE(rig.find(QStringLiteral("brandPanel")));
    EXPECT_FALSE(rig.find(QStringLiteral("authHeader")));
    EXPECT_FALSE(rig.showsText(QStringLiteral("Sign in with biometrics")));
    EXPECT_FALSE(rig.showsText(QStringLiteral("Your session ended. Please sign in again.")));
    EXPECT_TRUE(rig.find(QStringLiteral("emailField"))->hasActiveFocus()) << "typing starts in the email field";
    shootBoth(rig, QStringLiteral("sign-in-two-pane"));
}

// At 800 wide the page stacks under a header that is 214 high at a window height of 820.
TEST(AuthScreens, SignInStacked)
{
    UiRig rig({800, 820});
    awaitTask(rig.auth->restore());
    ASSERT_TRUE(rig.load(QStringLiteral("features/auth/LoginPage.qml")));
    expectTexts(rig, kSignInTexts);
    QQuickItem *header = rig.find(QStringLiteral("authHeader"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->height(), 214);
    EXPECT_FALSE(rig.find(QStringLiteral("brandPanel")));
    shootBoth(rig, QStringLiteral("sign-in-stacked"));

    // The same header item shrinks to 168 when the window drops to 700 high, so the layout tracks
    // the height live.
    rig.resize({800, 700});
    EXPECT_EQ(header->height(), 168);
    rig.shot(QStringLiteral("sign-in-stacked-short-light"));
}

TEST(AuthScreens, FrameSwitchesBetween899And900)
{
    // At 899 wide the page is still stacked; the check at 900 shows that is the first width using
    // the brand panel.
    UiRig rig({899, 820});
    awaitTask(rig.auth->restore());
    ASSERT_TRUE(rig.load(QStringLiteral("features/auth/LoginPage.qml")));
    EXPECT_TRUE(rig.find(QStringLiteral("authHeader")));
    EXPECT_FALSE(rig.find(QStringLiteral("brandPanel")));

    // Text is typed before resizing to show that the field's contents survive the switch between
    // frames.
    rig.type(rig.find(QStringLiteral("emailField")), kEmail);
    rig.resize({900, 820});
    QQuickItem *panel = rig.find(QStringLiteral("brandPanel"));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(rig.find(QStringLiteral("authHeader")));
    // 900 × 11 / 20 = 495, so the panel takes 11 parts of a 20-part split.
    EXPECT_EQ(panel->width(), 495); // 11 : 9
    EXPECT_EQ(rig.find(QStringLiteral("emailField"))->property("text").toString(), kEmail)
        << "what was typed survives the switch";
}

TEST(AuthScreens, ArtworkStandsStillWithReducedMotion)
{
    UiRig rig;
    // The test rig reduces motion by default, which the assertion guards.
    ASSERT_TRUE(rig.theme.reduceMotion());
    awaitTask(rig.auth->restore());
    ASSERT_TRUE(rig.load(QStringLiteral("features/auth/LoginPage.qml")));
    QQuickItem *artwork = rig.find(QStringLiteral("artwork"));
    ASSERT_TRUE(artwork);
    // Under reduced motion the artwork does not loop and its entrance sits at its final value of
    // 1.0.
    EXPECT_FALSE(artwork->property("looping").toBool());
    EXPECT_EQ(artwork->property("entrance").toReal(), 1.0);
    const auto pieces = artwork->childItems();
    int shown = 0;
    // Only children inheriting MoneyPiece with an opacity of exactly 1 are counted, and all five
    // must be fully shown.
    for (const QQuickItem *piece : pieces)
        shown += piece->inherits("MoneyPiece") && piece->opacity() == 1.0 ? 1 : 0;
    EXPECT_EQ(shown, 5);
}

TEST(AuthScreens, PasswordVisibilityToggle)
{
    UiRig rig;
    awaitTask(rig.auth->restore());
    ASSERT_TRUE(rig.load(QStringLiteral("features/auth/LoginPage.qml")));
    QQuickItem *toggle = rig.find(QStringLiteral("passwordToggle"));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->property("tooltip").toString(), QStringLiteral("Show password"));
    QQuickItem *password = rig.find(QStringLiteral("passwordField"));
    // Compares against the starting echo mode rather than a specific value, so any change of mode
    // counts as toggled.
    const int hidden = password->property("echoMode").toInt();
    rig.click(toggle);
    EXPECT_EQ(toggle->property("tooltip").toString(), QStringLiteral("Hide password"));
    EXPECT_NE(password->property("echoMode").toInt(), hidden);
}

// The page is loaded only after sessionExpired() turns true, so the banner is present when the
// page is created.
TEST(AuthScreens, SignInWithSessionEnded)
{
    ServerHarness server(QStringLiteral("sqlite"));
    UiRig rig({1240, 820}, apiBaseOf(server));
    seedRefusedSession(rig.vault);
    awaitTask(rig.auth->restore());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->sessionExpired(); }, 20000));
    ASSERT_TRUE(rig.load(QStringLiteral("features/auth/LoginPage.qml")));
    expectTexts(rig, {QStringLiteral("Your session ended. Please sign in again.")});
    shootBoth(rig, QStringLiteral("sign-in-session-ended"));
}

TEST(AuthScreens, SignInWithError)
{
    UiRig rig;
    awaitTask(rig.auth->restore());
    ASSERT_TRUE(rig.load(QStringLiteral("features/auth/LoginPage.qml")));
    // Clicking Sign in with empty fields shows the empty-field messages, which differ from the
    // invalid-address message.
    rig.clickText(QStringLiteral("Sign in"));
    expectTexts(rig, {QStringLiteral("Enter your email"), QStringLiteral("Enter your password")});
    shootBoth(rig, QStringLiteral("sign-in-invalid"));

    rig.type(rig.find(QStringLiteral("emailField")), kEmail);
    rig.type(rig.find(QStringLiteral("passwordField")), QStringLiteral("password1"));
    rig.clickText(QStringLiteral("Sign in"));
    // With valid fields the attempt goes to the rig's default service and ends in the offline
    // message.
    ASSERT_TRUE(waitForText(rig, QStringLiteral("Can\u2019t reach the server. Check your connection.")));
    shootBoth(rig, QStringLiteral("sign-in-error"));
}

TEST(AuthScreens, BiometricButtonWhenSetUp)
{
    UiRig rig;
    // The key is written as a literal here. The button appearing shows it matches the key the page
    // reads for biometric sign-in.
    rig.vault.seed(QStringLiteral("kovani.biometricLogin"), QStringLiteral(R"({"email":"a@b.co","password":"x"})"));
    awaitTask(rig.auth->restore());
    ASSERT_TRUE(rig.load(QStringLiteral("features/auth/LoginPage.qml")));
    // Waits because the button appears only after the asynchronous availability check.
    ASSERT_TRUE(waitForText(rig, QStringLiteral("Sign in with biometrics")));
    rig.shot(QStringLiteral("sign-in-biometric-light"));
}

TEST(AuthScreens, Register)
{
    UiRig rig;
    awaitTask(rig.auth->restore());
    ASSERT_TRUE(rig.load(QStringLiteral("features/auth/RegisterPage.qml")));
    expectTexts(rig, {QStringLiteral("Create your account"),
                      QStringLiteral("Your data is saved to your account and syncs across devices."),
                      QStringLiteral("Back"), QStringLiteral("Full name"), QStringLiteral("Email"),
                      QStringLiteral("Password (8+ characters)"), QStringLiteral("Confirm password"),
                      QStringLiteral("Create account"), QStringLiteral("Already have an account?"),
                      QStringLiteral("Sign in")});
    shootBoth(rig, QStringLiteral("register"));
}

TEST(AuthScreens, VerifyWithDevelopmentCode)
{
    UiRig rig;
    awaitTask(rig.auth->restore());
    // The email and development code are passed in as page properties, the way the flow opens this
    // page.
    ASSERT_TRUE(rig.load(QStringLiteral("features/auth/VerifyEmailPage.qml"),
                         {{QStringLiteral("email"), kEmail}, {QStringLiteral("devCode"), QStringLiteral("482913")}}));
    expectTexts(rig, {QStringLiteral("Check your email"),
                      QStringLiteral("We sent a 6-digit code to asha@example.com. Enter it to confirm your address."),
                      QStringLiteral("Development build: no email is sent. Your code is 482913 (filled in for you)."),
                      QStringLiteral("Verification code"), QStringLiteral("Verify"),
                      QStringLiteral("Send a new code in 30s")});
    EXPECT_EQ(rig.find(QStringLiteral("codeField"))->property("text").toString(), QStringLiteral("482913"));
    // Resend is disabled at load because the 30-second countdown has just started.
    EXPECT_FALSE(rig.find(QStringLiteral("resendCode"))->isEnabled());
    // The filled-in code holds the keyboard, so Enter verifies without a click.
    EXPECT_TRUE(rig.find(QStringLiteral("codeField"))->hasActiveFocus());
    shootBoth(rig, QStringLiteral("verify-email"));
}

TEST(AuthScreens, ForgotPasswordSteps)
{
    ServerHarness server(QStringLiteral("sqlite"));
    server.signUp(kEmail);
    UiRig rig({1240, 820}, apiBaseOf(server));
    awaitTask(rig.auth->restore());
    // Runs the three steps through the page against a real server, starting with the address
    // already filled in.
    ASSERT_TRUE(rig.load(QStringLiteral("features/auth/ForgotPasswordPage.qml"), {{QStringLiteral("email"), kEmail}}));
    expectTexts(rig, {QStringLiteral("Forgot password?"),
                      QStringLiteral("Enter your email and we\u2019ll send you a reset code."), QStringLiteral("Back"),
                      QStringLiteral("Send reset code"), kEmail});
    shootBoth(rig, QStringLiteral("forgot-email"));

    rig.clickText(QStringLiteral("Send reset code"));
    ASSERT_TRUE(waitForText(rig, QStringLiteral("Enter your code")));
    const QString code = server.mailer->lastCodeFor(kEmail);
    // The sent code must appear both in the development notice and in the filled-in field.
    expectTexts(rig, {QStringLiteral("Check your email for the 8-character code, then choose a new password."),
                      QStringLiteral("Development build: no email is sent. Your code is %1 (filled in for you).").arg(code),
                      QStringLiteral("Reset code"), QStringLiteral("New password (8+ characters)"),
                      QStringLiteral("Update password"), QStringLiteral("Use a different email"), code});
    shootBoth(rig, QStringLiteral("forgot-code"));

    rig.type(rig.find(QStringLiteral("newPasswordField")), QStringLiteral("new-password"));
    rig.clickText(QStringLiteral("Update password"));
    ASSERT_TRUE(waitForText(rig, QStringLiteral("Password updated")));
    expectTexts(rig, {QStringLiteral("You can now sign in with your new password."),
                      QStringLiteral("For your security, you were signed out of all devices."),
                      QStringLiteral("Back to sign in")});
    shootBoth(rig, QStringLiteral("forgot-done"));
}

TEST(AuthScreens, SignInOpensRegistrationAndHelpIsOffered)
{
    UiRig rig;
    awaitTask(rig.auth->restore());
    // Starts from the full application rather than a single page, so navigation between pages is
    // exercised.
    ASSERT_TRUE(rig.loadMain());
    ASSERT_TRUE(waitForText(rig, QStringLiteral("Welcome back")));
    EXPECT_TRUE(rig.find(QStringLiteral("needHelp")));
    rig.clickText(QStringLiteral("Create account"));
    ASSERT_TRUE(waitForText(rig, QStringLiteral("Create your account")));
    rig.settle(600); // the page slides in
    rig.clickText(QStringLiteral("Back"));
    // The Back click has to remove the registration page within 5 s and leave the sign-in page
    // showing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.showsText(QStringLiteral("Create your account")); }, 5000))
        << rig.visibleTexts().join(u'|').toStdString();
    EXPECT_TRUE(rig.showsText(QStringLiteral("Welcome back")));
}

// The full flow must end signed in with the registration and verification pages gone, back at the
// application's root.
TEST(AuthScreens, RegistrationAndVerificationEndSignedInAtTheRoot)
{
    ServerHarness server(QStringLiteral("sqlite"));
    UiRig rig({1240, 820}, apiBaseOf(server));
    awaitTask(rig.auth->restore());
    ASSERT_TRUE(rig.loadMain());
    rig.clickText(QStringLiteral("Create account"));
    ASSERT_TRUE(waitForText(rig, QStringLiteral("Create your account")));
    rig.settle(600);
    rig.type(rig.find(QStringLiteral("nameField")), QStringLiteral("Asha Rao"));
    rig.type(rig.find(QStringLiteral("emailField")), kEmail);
    rig.type(rig.find(QStringLiteral("passwordField")), QStringLiteral("password1"));
    rig.type(rig.find(QStringLiteral("confirmationField")), QStringLiteral("password1"));
    rig.clickText(QStringLiteral("Create account"));

    ASSERT_TRUE(waitForText(rig, QStringLiteral("Check your email")));
    rig.settle(600);
    // The verification page receives the development code from the registration response and fills
    // it in, matching the mailer's code.
    EXPECT_EQ(rig.find(QStringLiteral("codeField"))->property("text").toString(), server.mailer->lastCodeFor(kEmail));
    rig.clickText(QStringLiteral("Verify"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->status() == AuthStatus::signedIn; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.showsText(QStringLiteral("Check your email")); }, 5000))
        << rig.visibleTexts().join(u'|').toStdString();
    EXPECT_FALSE(rig.showsText(QStringLiteral("Create your account")));
}
