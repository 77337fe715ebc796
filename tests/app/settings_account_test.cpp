// SPDX-License-Identifier: GPL-3.0-or-later
// The account dialogs of the settings page, end to end against an account service in the
// test process: the name, the password and deleting the account, with their refusals.
#include "features/settings/name_form.h"
#include "features/settings/password_change_form.h"
#include "features/settings/password_confirm_form.h"
#include "shell_screen.h"

#include <QSignalSpy>

#include <functional>

namespace {

// Every login helper below posts this address, and the tests expect the password "password1" to
// work for it until a password change or deletion.
constexpr auto kEmail = "asha@example.com";

// A signed-in user with a wallet, on the settings page over the whole root view.
class SettingsAccount : public ShellScreen
{
protected:
    // Shows the shell at the given size and pushes the settings page, then settles so the page is
    // laid out before anything is looked up. The default 1240 wide gives the wide layout, where
    // the content is wider than 640.
    void openSettings(QSize size = {1240, 820})
    {
        open(size);
        rig.push(QStringLiteral("features/settings/SettingsPage.qml"));
        rig.settle(100);
    }

    // Signs in on the service as another device of the account; yields its refresh token.
    QString secondDevice(const QString &password = QStringLiteral("password1"))
    {
        // Logs in straight against the service, outside the window, so the session it creates is
        // separate from the one the window holds. If the login fails, the expectation records it
        // and the missing "refreshToken" value reads as an empty string.
        const HttpAnswer answer = server.post(QStringLiteral("/auth/login"),
                                              {{"email", QString::fromLatin1(kEmail)}, {"password", password}, {"device", "Linux"}});
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json().value(QStringLiteral("refreshToken")).toString();
    }

    // Returns the HTTP status of trading the token for a new one; 200 means that session is still
    // alive.
    int refreshStatus(const QString &token)
    {
        return server.post(QStringLiteral("/auth/refresh"), {{"refreshToken", token}}).status;
    }

    // Returns the status of a fresh login with this password, which tells whether the account
    // still exists and which password it accepts. Each successful call opens one more session on
    // the service.
    int loginStatus(const QString &password)
    {
        return server.post(QStringLiteral("/auth/login"),
                           {{"email", QString::fromLatin1(kEmail)}, {"password", password}, {"device", "Linux"}})
            .status;
    }

    // Opens a dialog from its row or button and waits until its field is on screen.
    QQuickItem *openDialog(const QString &opener, const QString &field)
    {
        // Waits up to 3 s for the dialog's field, then settles 300 ms so the opening has finished
        // before typing or screenshots. If the field never shows up, the failed expectation is
        // recorded and null is returned.
        rig.click(rig.find(opener));
        EXPECT_TRUE(QTest::qWaitFor([&] { return rig.find(field) != nullptr; }, 3000)) << qPrintable(field);
        rig.settle(300);
        return rig.find(field);
    }

    // A dialog is up while its first field is on screen.
    bool dialogShown(const QString &field) const { return rig.find(field) != nullptr; }

    // Reads the dialog's error banner. Because this is empty while no banner exists, waiting for a
    // non-empty result is how the tests detect a refusal from the service.
    QString bannerText() const
    {
        QQuickItem *banner = rig.find(QStringLiteral("dialogErrorBanner"));
        return banner ? banner->property("message").toString() : QString();
    }
};

} // namespace

// Each dialog's own checks, before anything is sent.
TEST(SettingsAccountForms, FieldChecks)
{
    // Each row holds a label, a closure that drives one form and returns the error left on the
    // field at fault, and the message expected there.
    struct Case
    {
        const char *what;
        std::function<QString()> run;
        QString message;
    };
    // The closures capture these forms by reference and the loop runs them in order on the same
    // objects. For example, the short-password case sets the current password itself, so only the
    // new one is at fault.
    NameForm name;
    PasswordChangeForm change;
    PasswordConfirmForm confirm;
    const Case cases[] = {
        {"blank name",
         [&] {
             name.name()->setText(QStringLiteral("   "));
             EXPECT_FALSE(name.save());
             return name.name()->error();
         },
         QStringLiteral("Enter your name")},
        {"no current password",
         [&] {
             change.next()->setText(QStringLiteral("longenough"));
             change.submit();
             return change.current()->error();
         },
         QStringLiteral("Enter your current password")},
        {"short new password",
         [&] {
             change.current()->setText(QStringLiteral("password1"));
             change.next()->setText(QStringLiteral("short"));
             change.submit();
             return change.next()->error();
         },
         QStringLiteral("Use at least 8 characters")},
        {"no password to confirm",
         [&] {
             confirm.submit();
             return confirm.password()->error();
         },
         QStringLiteral("Enter your password")},
    };
    // The label is streamed into the failure output, so a mismatch names its case.
    for (const Case &c : cases)
        EXPECT_EQ(c.run(), c.message) << c.what;
    // Every case stopped at a local check, so neither form began a request to the service.
    EXPECT_FALSE(change.busy());
    EXPECT_FALSE(confirm.busy());
}

// Biometrics are made available so the biometric and lock rows exist; without verification those
// rows are hidden.
TEST_F(SettingsAccount, BothLayoutsAndTheirDialogs)
{
    rig.biometrics.setAvailable(true);
    openSettings();
    for (const char *text : {"Wallets", "Add", "Appearance", "Help & support", "Security", "Biometric sign-in",
                             "Lock Kovani", "Change password", "Sign out", "Danger zone", "Delete my account"})
        EXPECT_TRUE(rig.showsText(QString::fromUtf8(text))) << text;
    // At 1240 wide, the content fits the window but is wider than 640. Resizing to 1099 brings it
    // down to 640 or less, which is the narrow layout.
    QQuickItem *content = rig.find(QStringLiteral("settingsContent"));
    ASSERT_TRUE(content);
    EXPECT_LE(content->width(), 1240);
    EXPECT_GT(content->width(), 640);
    rig.shotThemes(QStringLiteral("settings-account-1240"));

    rig.resize({1099, 820});
    rig.settle(100);
    EXPECT_LE(content->width(), 640);
    rig.resize({800, 820});
    rig.settle(100);
    rig.shotThemes(QStringLiteral("settings-account-800"));

    // Each entry holds the object name to click, the object name of the first field to wait for,
    // and the base name of the screenshot.
    struct Dialog
    {
        QString opener;
        QString field;
        QString shot;
    };
    // Deleting the account and turning on biometric sign-in both open the password confirmation
    // dialog, so both wait for the same field.
    const Dialog dialogs[] = {
        {QStringLiteral("editNameButton"), QStringLiteral("nameField"), QStringLiteral("settings-name-dialog")},
        {QStringLiteral("changePasswordRow"), QStringLiteral("currentPasswordField"),
         QStringLiteral("settings-password-dialog")},
        {QStringLiteral("deleteAccountButton"), QStringLiteral("confirmPasswordField"),
         QStringLiteral("settings-delete-dialog")},
        {QStringLiteral("biometricRow"), QStringLiteral("confirmPasswordField"),
         QStringLiteral("settings-biometric-dialog")},
    };
    // Every dialog is opened at both widths, and the width is added to the screenshot name, for
    // example "settings-name-dialog-800".
    for (const QSize size : {QSize(1240, 820), QSize(800, 820)}) {
        rig.resize(size);
        for (const Dialog &d : dialogs) {
            QQuickItem *field = openDialog(d.opener, d.field);
            // Asking with nothing typed shows the field's message, and the dialog stays.
            field->setProperty("text", QString());
            rig.type(field, QString());
            // Return submits the empty field, and the screenshot is meant to show the field's
            // message with the dialog still open.
            QTest::keyClick(&rig.window, Qt::Key_Return);
            rig.settle(100);
            rig.shotThemes(QStringLiteral("%1-%2").arg(d.shot).arg(size.width()));
            // Escape closes the dialog. The 300 ms settle lets it finish closing before the next
            // opener is clicked and the next field is looked up.
            QTest::keyClick(&rig.window, Qt::Key_Escape);
            rig.settle(300);
        }
    }
}

// The name is typed with spaces around it; the checks below expect it stored without them, both
// locally and on the service.
TEST_F(SettingsAccount, NameIsChangedOnTheService)
{
    openSettings();
    QQuickItem *field = openDialog(QStringLiteral("editNameButton"), QStringLiteral("nameField"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Asha Rao"));
    // The field starts out holding the current name, so it is emptied before the new name is
    // typed.
    field->setProperty("text", QString());
    rig.type(field, QStringLiteral("  Asha R. Menon "));
    rig.clickText(QStringLiteral("Save"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->user()->displayName == QStringLiteral("Asha R. Menon"); }, 10000));
    EXPECT_FALSE(dialogShown(QStringLiteral("nameField")));
    EXPECT_TRUE(rig.showsText(QStringLiteral("Asha R. Menon")));
    // A fresh login's user object is read so that the name is checked as the service stored it,
    // not only the window's copy.
    const HttpAnswer me = server.post(QStringLiteral("/auth/login"),
                                      {{"email", QString::fromLatin1(kEmail)}, {"password", "password1"}, {"device", "Linux"}});
    EXPECT_EQ(me.json().value(QStringLiteral("user")).toObject().value(QStringLiteral("displayName")).toString(),
              QStringLiteral("Asha R. Menon"));
}

// The service is stopped after the dialog is already open. The page loads normally, and only the
// save request meets the outage.
TEST_F(SettingsAccount, NameWhileTheServiceIsDownIsAToastAndNothingChanges)
{
    openSettings();
    QSignalSpy toasts(rig.context->toasts(), &ToastCenter::toastRequested);
    QQuickItem *field = openDialog(QStringLiteral("editNameButton"), QStringLiteral("nameField"));
    server.stop();
    field->setProperty("text", QString());
    rig.type(field, QStringLiteral("Someone Else"));
    rig.clickText(QStringLiteral("Save"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.isEmpty(); }, 20000));
    // A toast's first argument is its message and its second is its kind. Here the kind must be
    // Error, the message must be non-empty, and the local name must be unchanged.
    EXPECT_EQ(toasts.first().at(1).toInt(), int(ToastCenter::Error));
    EXPECT_FALSE(toasts.first().first().toString().isEmpty());
    EXPECT_EQ(rig.auth->user()->displayName, QStringLiteral("Asha Rao"));
}

// A wrong current password keeps the dialog with the service's message; the right one ends
// every session of the account and leaves this window on the sign-in screen.
TEST_F(SettingsAccount, PasswordChangeEndsEverySession)
{
    // The second session is opened before the change so there is one to check afterwards.
    openSettings();
    const QString otherDevice = secondDevice();
    QQuickItem *current = openDialog(QStringLiteral("changePasswordRow"), QStringLiteral("currentPasswordField"));
    rig.type(current, QStringLiteral("not-my-password"));
    rig.type(rig.find(QStringLiteral("newPasswordField")), QStringLiteral("brand-new-pass"));
    rig.clickText(QStringLiteral("Update"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bannerText().isEmpty(); }, 20000));
    EXPECT_TRUE(dialogShown(QStringLiteral("currentPasswordField")));
    rig.shotThemes(QStringLiteral("settings-password-refused-1240"));
    // The refused attempt left both the window's session and the old password working.
    EXPECT_EQ(rig.auth->status(), AuthStatus::signedIn);
    EXPECT_EQ(loginStatus(QStringLiteral("password1")), 200);

    // Only the current-password field is retyped; the new-password field still holds
    // "brand-new-pass" from before.
    current->setProperty("text", QString());
    rig.type(current, QStringLiteral("password1"));
    rig.clickText(QStringLiteral("Update"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->status() == AuthStatus::signedOut; }, 20000));
    rig.settle(500);
    // The sign-out that follows a password change does not count as an expired session, and the
    // email field shows that the sign-in screen is up.
    EXPECT_FALSE(rig.auth->sessionExpired());
    EXPECT_TRUE(rig.find(QStringLiteral("emailField")))
        << rig.visibleTexts().join(u'|').toStdString();
    // After the change the other device's token is refused, the old password is refused, and only
    // the new one logs in.
    EXPECT_NE(refreshStatus(otherDevice), 200);
    EXPECT_NE(loginStatus(QStringLiteral("password1")), 200);
    EXPECT_EQ(loginStatus(QStringLiteral("brand-new-pass")), 200);
}

TEST_F(SettingsAccount, DeletingTheAccount)
{
    openSettings();
    QQuickItem *field = openDialog(QStringLiteral("deleteAccountButton"), QStringLiteral("confirmPasswordField"));

    // Refused twice without a change: a wrong password, then the service away.
    rig.type(field, QStringLiteral("wrong-password"));
    rig.clickText(QStringLiteral("Delete forever"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bannerText().isEmpty(); }, 20000));
    // The wrong-password message is kept so the next wait can tell the outage's message apart from
    // it.
    const QString wrong = bannerText();
    rig.shotThemes(QStringLiteral("settings-delete-refused-1240"));
    server.stop();
    field->setProperty("text", QString());
    rig.type(field, QStringLiteral("password1"));
    rig.clickText(QStringLiteral("Delete forever"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bannerText() != wrong && !bannerText().isEmpty(); }, 20000));
    EXPECT_TRUE(dialogShown(QStringLiteral("confirmPasswordField")));
    EXPECT_EQ(rig.auth->status(), AuthStatus::signedIn);
    // Both refusals left the session and the local wallet as they were.
    EXPECT_TRUE(rig.store->hasWallet());

    server.restart();
    // With the service back, this login confirms the account survived both attempts.
    EXPECT_EQ(loginStatus(QStringLiteral("password1")), 200);
    // The field still holds "password1", so this click submits the right password again.
    rig.clickText(QStringLiteral("Delete forever"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->status() == AuthStatus::signedOut; }, 20000));
    // Deleting the account empties the local store and the service no longer accepts the login.
    EXPECT_FALSE(rig.store->hasWallet());
    EXPECT_NE(loginStatus(QStringLiteral("password1")), 200);
}

// Without verification, the biometric and lock rows are absent, but changing the password is still
// offered.
TEST_F(SettingsAccount, SecurityRowsAbsentWithoutVerification)
{
    rig.biometrics.setAvailable(false);
    openSettings();
    EXPECT_FALSE(rig.find(QStringLiteral("biometricRow")));
    EXPECT_FALSE(rig.find(QStringLiteral("appLockRow")));
    EXPECT_TRUE(rig.find(QStringLiteral("changePasswordRow")));
}

// The lock asks for verification first: a cancelled prompt leaves it off with the message, a
// passed one turns it on. Biometric sign-in checks the password with the service.
TEST_F(SettingsAccount, SecuritySwitchesFollowTheSession)
{
    rig.biometrics.setAvailable(true);
    openSettings();
    QSignalSpy toasts(rig.context->toasts(), &ToastCenter::toastRequested);
    QQuickItem *lockSwitch = rig.find(QStringLiteral("appLockRowSwitch"));
    ASSERT_TRUE(lockSwitch);

    // Queues a failed answer for the next verification prompt, so this click meets a cancelled
    // prompt.
    rig.biometrics.queue(false);
    rig.click(lockSwitch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.isEmpty(); }, 5000));
    EXPECT_EQ(toasts.last().first().toString(), QStringLiteral("Biometric confirmation did not work. The lock stays off."));
    EXPECT_FALSE(rig.auth->appLockEnabled());
    // Both the stored setting and the switch stay off after the failed prompt.
    EXPECT_FALSE(lockSwitch->property("on").toBool());

    rig.biometrics.queue(true);
    rig.click(lockSwitch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->appLockEnabled(); }, 5000));
    rig.settle();
    EXPECT_TRUE(lockSwitch->property("on").toBool());

    // The password dialog can be opened from the row's switch as well as from the row.
    QQuickItem *field = openDialog(QStringLiteral("biometricRowSwitch"), QStringLiteral("confirmPasswordField"));
    rig.type(field, QStringLiteral("wrong-password"));
    rig.clickText(QStringLiteral("Turn on"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bannerText().isEmpty(); }, 20000));
    // A wrong password leaves biometric sign-in off.
    EXPECT_FALSE(rig.auth->biometricLogin());
    rig.shotThemes(QStringLiteral("settings-biometric-refused-1240"));
    field->setProperty("text", QString());
    rig.type(field, QStringLiteral("password1"));
    rig.clickText(QStringLiteral("Turn on"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->biometricLogin(); }, 20000));
    rig.settle(300);
    EXPECT_FALSE(dialogShown(QStringLiteral("confirmPasswordField")));
    EXPECT_TRUE(rig.find(QStringLiteral("biometricRowSwitch"))->property("on").toBool());

    // Turning biometric sign-in off asks for no password; one click clears it within 5 s.
    rig.click(rig.find(QStringLiteral("biometricRowSwitch")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.auth->biometricLogin(); }, 5000));
}
