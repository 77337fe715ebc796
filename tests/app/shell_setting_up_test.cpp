// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_harness.h"
#include "ui_rig.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// A user who just signed in and has no wallet yet, on the whole root view.
class SettingUp : public ::testing::Test
{
protected:
    // Signs in but adds no wallet and loads no view, so each test chooses when the main view loads
    // and what the first sync meets.
    void SetUp() override
    {
        rig.signIn(QStringLiteral("asha@example.com"));
        QTest::mouseMove(&rig.window, QPoint(1000, 500));
    }


    // The first sync fails because the service went away.
    void failFirstSync()
    {
        // The server stops before the services attach, so the very first sync cannot reach it. The
        // helper then waits up to 20 s for the offline state and only afterwards loads the main
        // view.
        server.stop();
        rig.services->attach();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sync->state() == SyncState::offline; }, 20000));
        ASSERT_TRUE(rig.loadMain());
        rig.settle(100);
    }

    ServerHarness server{QStringLiteral("sqlite")};
    // The server is declared first because the address reads its port during member
    // initialisation.
    UiRig rig{{1240, 820}, QStringLiteral("http://127.0.0.1:%1/api/v1").arg(server.port)};
};

} // namespace

TEST_F(SettingUp, WaitsWithASpinnerWhileTheFirstSyncRuns)
{
    // The first sync starts against a running server and has not finished, so only the waiting
    // text shows and no retry is offered.
    ASSERT_TRUE(rig.loadMain());
    rig.settle(100);
    EXPECT_TRUE(rig.showsText(u"Setting up your account…"_qs)) << rig.visibleTexts().join(u'|').toStdString();
    EXPECT_FALSE(rig.showsText(u"Try again"_qs));
    rig.shotThemes(u"setting-up-waiting"_qs);
}

TEST_F(SettingUp, UnreachableServiceOffersToTryAgainAndTheNewWalletOpensTheShell)
{
    failFirstSync();
    EXPECT_FALSE(rig.showsText(u"Setting up your account…"_qs));
    EXPECT_TRUE(rig.showsText(u"Can’t reach the server"_qs));
    // An absent error becomes an empty string. Asserting that it is non-empty keeps the following
    // check meaningful, because the message shown must be the sync's own.
    const QString error = rig.sync->lastError().value_or(QString());
    ASSERT_FALSE(error.isEmpty());
    EXPECT_TRUE(rig.showsText(error)) << error.toStdString();
    EXPECT_TRUE(rig.showsText(u"Sign out"_qs));
    rig.shotThemes(u"setting-up-unreachable"_qs);

    // The server restarts before Try again, so the retried sync can succeed. The shell replaces
    // the error screen only once the store reports a wallet.
    server.restart();
    rig.clickText(u"Try again"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.store->hasWallet(); }, 20000));
    rig.settle(100);
    EXPECT_TRUE(rig.find(u"appShell"_qs));
    EXPECT_FALSE(rig.showsText(u"Can’t reach the server"_qs));
}

TEST_F(SettingUp, SignOutLeavesEvenWithTheServiceUnreachable)
{
    failFirstSync();
    // Sign-out must complete even though the server is still stopped.
    rig.clickText(u"Sign out"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->status() == AuthStatus::signedOut; }, 20000));
    rig.settle(100);
    EXPECT_FALSE(rig.showsText(u"Can’t reach the server"_qs));
}
