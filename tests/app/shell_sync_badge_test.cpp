// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_http_peer.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// badgeFor is checked directly as a function of state and optional error. Syncing has no icon and
// cannot be tapped. An error with a message uses that message as its tooltip, while an absent or
// empty message falls back to the generic retry text.
TEST(SyncBadge, LabelIconTooltipAndTapByState)
{
    struct Case
    {
        SyncState state;
        std::optional<QString> error;
        QString label, icon, tooltip;
        bool tappable;
    };
    const Case cases[] = {
        {SyncState::idle, {}, u"Synced"_qs, u"cloud_done"_qs, u"All changes saved. Tap to sync now."_qs, true},
        {SyncState::syncing, {}, u"Syncing"_qs, {}, u"Syncing…"_qs, false},
        {SyncState::offline, u"No connection"_qs, u"Offline"_qs, u"cloud_off"_qs,
         u"Offline. Changes are saved on this device and will sync later. Tap to retry."_qs, true},
        {SyncState::error, u"The service is busy. Try again shortly."_qs, u"Retry"_qs, u"sync_problem"_qs,
         u"The service is busy. Try again shortly."_qs, true},
        {SyncState::error, {}, u"Retry"_qs, u"sync_problem"_qs, u"Sync problem. Tap to retry."_qs, true},
        {SyncState::error, u""_qs, u"Retry"_qs, u"sync_problem"_qs, u"Sync problem. Tap to retry."_qs, true},
    };
    for (const Case &c : cases) {
        const SyncStatus::Badge badge = SyncStatus::badgeFor(c.state, c.error);
        EXPECT_EQ(badge.label, c.label);
        EXPECT_EQ(badge.icon, c.icon) << c.label.toStdString();
        EXPECT_EQ(badge.tooltip, c.tooltip) << c.label.toStdString();
        EXPECT_EQ(badge.tappable, c.tappable) << c.label.toStdString();
    }
}

namespace {

// The shell alone over a ledger with one wallet; the service at `apiBase`.
struct BadgeScreen
{
    // Only AppShell.qml is loaded, with no sign-in. The wallet is added before loading so that the
    // shell has one to show.
    explicit BadgeScreen(const QString &apiBase) : rig({1240, 820}, apiBase)
    {
        rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Personal"));
        EXPECT_TRUE(rig.load(QStringLiteral("shell/AppShell.qml")));
        QTest::mouseMove(&rig.window, QPoint(1000, 500));
    }

    // Starts a sync cycle, waits up to 20 s for the wanted state, then settles so the badge has
    // repainted.
    void startAndWaitFor(SyncState state)
    {
        rig.sync->start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return rig.sync->state() == state; }, 20000));
        rig.settle(100);
    }


    UiRig rig;
};

// Answers with status 500 and a JSON error body; the ErrorTooltip test below expects that body's
// message as the badge tooltip.
TestHttpPeer::Answer failing(const TestHttpPeer::Request &)
{
    return {500, R"({"error":{"code":"internal","message":"The service is busy. Try again shortly."}})"};
}

// Answers 200 with an empty JSON object; these tests use this peer to observe the syncing state.
TestHttpPeer::Answer slow(const TestHttpPeer::Request &)
{
    return {200, "{}", 1500};
}

} // namespace

TEST(SyncBadge, ShowsEachStateInTheTopBar)
{
    TestHttpPeer failingPeer(failing);
    TestHttpPeer slowPeer(slow);
    struct Case
    {
        QString name;
        QString apiBase;
        std::optional<SyncState> reach; // none: leave it idle
        QString label;
    };
    // The idle case never starts a sync, so its address goes unused. The offline case starts a
    // sync against that same address and waits for offline.
    const Case cases[] = {
        {u"idle"_qs, u"http://127.0.0.1:9/api/v1"_qs, {}, u"Synced"_qs},
        {u"syncing"_qs, slowPeer.baseAddress(), SyncState::syncing, u"Syncing"_qs},
        {u"offline"_qs, u"http://127.0.0.1:9/api/v1"_qs, SyncState::offline, u"Offline"_qs},
        {u"error"_qs, failingPeer.baseAddress(), SyncState::error, u"Retry"_qs},
    };
    for (const Case &c : cases) {
        BadgeScreen screen(c.apiBase);
        if (c.reach)
            screen.startAndWaitFor(*c.reach);
        EXPECT_TRUE(screen.rig.showsText(c.label)) << c.name.toStdString();
        screen.rig.shotThemes(u"sync-badge-"_qs + c.name);
        // Let a running cycle end before its rig goes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.rig.sync->busy(); }, 20000));
    }
}

TEST(SyncBadge, ErrorTooltipIsTheServiceMessage)
{
    TestHttpPeer peer(failing);
    BadgeScreen screen(peer.baseAddress());
    screen.startAndWaitFor(SyncState::error);
    // The tooltip is read through the context's sync object, the same object the badge shows.
    EXPECT_EQ(screen.rig.context->sync()->tooltip(), u"The service is busy. Try again shortly.");
}

TEST(SyncBadge, TapSyncsNowExceptWhileSyncing)
{
    TestHttpPeer peer(slow);
    BadgeScreen screen(peer.baseAddress());
    screen.startAndWaitFor(SyncState::syncing);
    QQuickItem *badge = screen.rig.find(u"syncBadge"_qs);
    ASSERT_TRUE(badge);
    // The request count is taken while a cycle is running. A tap then must send nothing, so the
    // count is unchanged once that cycle ends.
    const int before = int(peer.requests().size());
    screen.rig.click(badge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.rig.sync->busy(); }, 20000));
    EXPECT_EQ(peer.requests().size(), before);

    // Once idle, a tap starts a cycle at once and sends new requests to the peer.
    screen.rig.click(badge);
    EXPECT_EQ(screen.rig.sync->state(), SyncState::syncing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.rig.sync->busy(); }, 20000));
    EXPECT_GT(peer.requests().size(), before);
}
