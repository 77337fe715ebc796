// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/settings/settings_controller.h"
#include "page_stack_rig.h"
#include "server_harness.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds the service's address on the loopback interface from the port the harness listens on.
QString baseOf(const ServerHarness &server)
{
    return QStringLiteral("http://127.0.0.1:%1/api/v1").arg(server.port);
}

} // namespace

// Each row gives a sync state, the last sync text and an optional error, along with the expected
// title, detail and tone of the card. An empty last sync reads as waiting for the first sync,
// offline ignores the last sync, and an error without text falls back to a general message.
TEST(SettingsSyncCard, WordsFollowTheSyncState)
{
    struct Case
    {
        SyncState state;
        QString lastSync;
        std::optional<QString> error;
        QString title;
        QString detail;
        SettingsController::Tone tone;
    };
    const Case cases[] = {
        {SyncState::idle, QStringLiteral("9:05 AM"), std::nullopt, QStringLiteral("Synced to your account"),
         QStringLiteral("Last synced 9:05 AM"), SettingsController::Income},
        {SyncState::idle, QString(), std::nullopt, QStringLiteral("Synced to your account"),
         QStringLiteral("Waiting for the first sync."), SettingsController::Income},
        {SyncState::syncing, QString(), std::nullopt, QStringLiteral("Syncing…"),
         QStringLiteral("Waiting for the first sync."), SettingsController::Primary},
        {SyncState::offline, QStringLiteral("9:05 AM"), std::nullopt, QStringLiteral("Offline"),
         QStringLiteral("Changes are saved on this device and will sync when you’re back online."),
         SettingsController::Warning},
        {SyncState::error, QString(), QStringLiteral("Server said no"), QStringLiteral("Sync problem"),
         QStringLiteral("Server said no"), SettingsController::Expense},
        {SyncState::error, QString(), std::nullopt, QStringLiteral("Sync problem"),
         QStringLiteral("Something went wrong."), SettingsController::Expense},
    };
    for (const Case &c : cases) {
        // The card is built by a static function with no page loaded, so each row checks the
        // wording alone.
        const auto card = SettingsController::syncCardFor(c.state, c.lastSync, c.error);
        EXPECT_EQ(card.title, c.title);
        EXPECT_EQ(card.detail, c.detail);
        EXPECT_EQ(card.tone, c.tone);
    }
}

// Two wallets are added, and the INR one must show 0 transactions. Each width and theme pair is
// captured as its own screenshot.
TEST(SettingsPage, ShowsTheAccountInBothWidthsAndThemes)
{
    ServerHarness server(QStringLiteral("sqlite"));
    UiRig rig({1240, 820}, baseOf(server));
    rig.signIn(QStringLiteral("asha@example.com"));
    rig.store->addWallet(QStringLiteral("USD"), QStringLiteral("Travel"));
    rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Personal"));
    rig.loadMain();
    rig.push(QStringLiteral("features/settings/SettingsPage.qml"));
    for (const QString &text : {QStringLiteral("Account & settings"), QStringLiteral("Asha Rao"),
                                QStringLiteral("asha@example.com"), QStringLiteral("Wallets"),
                                QStringLiteral("INR · 0 transactions"), QStringLiteral("Active"),
                                QStringLiteral("Appearance"),
                                QStringLiteral("Help & support"), QStringLiteral("About Kovani"),
                                QStringLiteral("Sign out")})
        EXPECT_TRUE(rig.showsText(text)) << qPrintable(text);
    rig.shot(QStringLiteral("settings-wide-light"));
    rig.setDark(true);
    rig.shot(QStringLiteral("settings-wide-dark"));
    rig.resize({800, 820});
    rig.shot(QStringLiteral("settings-narrow-dark"));
    rig.setDark(false);
    rig.shot(QStringLiteral("settings-narrow-light"));
}

// Clicking Dark both stores the mode and switches the live theme.
TEST(SettingsPage, ChoosingATheme)
{
    UiRig rig;
    rig.loadMain();
    rig.push(QStringLiteral("features/settings/SettingsPage.qml"));
    rig.clickText(QStringLiteral("Dark"));
    EXPECT_EQ(rig.store->themeMode(), ThemeMode::dark);
    EXPECT_TRUE(rig.theme.dark());
}

// Opened from the keyboard (Ctrl+,) the page must also be left from it.
TEST(SettingsPage, EscapeLeavesThePage)
{
    // Pushing the page over the root brings the stack to depth 2, and Escape must pop it back to
    // 1.
    PageStackRig p;
    ASSERT_TRUE(p.rig.push(QStringLiteral("features/settings/SettingsPage.qml")));
    p.rig.settle(400);
    ASSERT_EQ(p.depth(), 2);
    p.press(Qt::Key_Escape);
    EXPECT_EQ(p.depth(), 1);
}

// Offline with a change that never reached the service: the first sign-out is refused, closing
// the question keeps the session, and "Sign out anyway" ends it and empties the ledger.
TEST(SettingsPage, SignOutRefusedWhileChangesWaitThenForced)
{
    ServerHarness server(QStringLiteral("sqlite"));
    UiRig rig({1240, 820}, baseOf(server));
    rig.signIn(QStringLiteral("ravi@example.com"));
    // The service stops after sign-in and before the wallet is added, so that change never reaches
    // it and counts as unsynced.
    server.stop();
    rig.store->addWallet(QStringLiteral("USD"), QStringLiteral("Travel"));
    rig.loadMain();
    rig.push(QStringLiteral("features/settings/SettingsPage.qml"));
    QQuickItem *row = rig.find(QStringLiteral("signOutRow"));
    ASSERT_TRUE(row);
    QSignalSpy toasts(rig.context->toasts(), &ToastCenter::toastRequested);

    // The first sign-out attempt is answered with the unsynced-changes question instead of signing
    // out.
    rig.click(row);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.showsText(QStringLiteral("Unsynced changes")); }, 10000));
    rig.shot(QStringLiteral("settings-unsynced-light"));
    // Staying signed in keeps the session and raises exactly one toast.
    rig.clickText(QStringLiteral("Stay signed in"));
    rig.settle(300);
    EXPECT_EQ(rig.auth->status(), AuthStatus::signedIn);
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first().first().toString(), QStringLiteral("Still signed in. Try again when you’re online."));

    // On the second attempt the forced sign-out ends the session and empties the ledger, and it
    // adds no toast: the count stays at 1.
    rig.click(row);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.showsText(QStringLiteral("Sign out anyway")); }, 10000));
    rig.clickText(QStringLiteral("Sign out anyway"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->status() == AuthStatus::signedOut; }, 10000));
    EXPECT_FALSE(rig.store->hasWallet());
    EXPECT_EQ(toasts.size(), 1);
}
