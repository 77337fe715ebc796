// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/account_keys.h"
#include "account/auth_store.h"
#include "api/api_client.h"
#include "await_task.h"
#include "fake_biometrics.h"
#include "persistence/memory_preference_store.h"
#include "recording_network.h"
#include "security/app_lock_gate.h"
#include "security/memory_secret_store.h"
#include "time/clock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A session restored from the vault with the lock on; the service is never reachable, which
// the lock does not care about.
class AppLockGateTest : public ::testing::Test
{
protected:
    // Every test starts with a stored session and the lock on.
    AppLockGateTest() { seed(true); }

    void seed(bool lockOn)
    {
        // Cleared first, so a case seeded without the lock does not keep the previous case's lock
        // key.
        vault.clear();
        // A refresh token and a stored user are enough for restore() to bring back a session while
        // offline.
        vault.seed(AccountKeys::refreshToken, QStringLiteral("token"));
        vault.seed(AccountKeys::user,
                   QStringLiteral(R"({"id":1,"email":"a@example.com","displayName":"A","avatarUpdatedAt":null})"));
        if (lockOn)
            vault.seed(AccountKeys::appLock, QStringLiteral("1"));
    }

    void restore()
    {
        awaitTask(auth.restore());
        network.settle();
    }

    std::unique_ptr<AppLockGate> unlockedGate()
    {
        restore();
        auto gate = std::make_unique<AppLockGate>(&auth, &clock);
        // Lets the start-up prompt run; a prompt with nothing queued passes, so the gate opens.
        QCoreApplication::processEvents();
        EXPECT_FALSE(gate->locked());
        return gate;
    }

    void hideFor(AppLockGate &gate, qint64 seconds, Qt::ApplicationState hidden = Qt::ApplicationHidden)
    {
        gate.onApplicationStateChanged(hidden);
        // Only the fixed clock moves between hiding and coming back, so the gate measures the time
        // away on it and not in real time.
        clock.advanceMilliseconds(seconds * 1000);
        gate.onApplicationStateChanged(Qt::ApplicationActive);
    }

    RecordingNetwork network;
    MemoryPreferenceStore prefs;
    MemorySecretStore vault;
    FakeBiometrics biometrics;
    // Port 9 has nothing listening, so every request fails.
    ApiClient client{&network, QStringLiteral("http://127.0.0.1:9/api/v1"), {}};
    AuthStore auth{&client, &prefs, &vault, &biometrics};
    // A fixed instant makes the hidden durations exact to the second.
    FixedClock clock{Instant::parse(u"2026-12-15T09:00:00Z").value()};
};

} // namespace

TEST_F(AppLockGateTest, StartsLockedAndPromptsOverTheLockScreen)
{
    restore();
    AppLockGate gate(&auth, &clock);
    EXPECT_TRUE(gate.locked());
    // The constructor only locks; the prompt opens on the next pass of the event loop.
    EXPECT_EQ(biometrics.prompts(), 0); // the lock screen comes first
    QCoreApplication::processEvents();
    EXPECT_EQ(biometrics.reasons(), QStringList{QStringLiteral("Unlock Kovani")});
    EXPECT_FALSE(gate.locked());
    EXPECT_TRUE(gate.lockError().isEmpty());
}

TEST_F(AppLockGateTest, FailedPromptStaysLockedUntilTheNextOnePasses)
{
    restore();
    biometrics.queue(false);
    AppLockGate gate(&auth, &clock);
    QCoreApplication::processEvents();
    EXPECT_TRUE(gate.locked());
    EXPECT_EQ(gate.lockError(), QStringLiteral("Not unlocked. Try again."));
    gate.unlock();
    EXPECT_FALSE(gate.locked());
    EXPECT_TRUE(gate.lockError().isEmpty());
    // One prompt failed at start-up and one came from unlock().
    EXPECT_EQ(biometrics.prompts(), 2);
}

TEST_F(AppLockGateTest, LocksOnlyAfterBeingHiddenForTheDelay)
{
    struct Case {
        const char *name;
        qint64 seconds;
        Qt::ApplicationState away;
        bool lockOn;
        bool locks;
    };
    // The delay is 30 s: 29 s stays open and 30 s locks. Suspended counts as hidden, while losing
    // focus never locks, and nothing locks with the lock off.
    const Case cases[] = {
        {"29 s hidden", 29, Qt::ApplicationHidden, true, false},
        {"30 s hidden", 30, Qt::ApplicationHidden, true, true},
        {"30 s suspended", 30, Qt::ApplicationSuspended, true, true},
        {"focus lost for a minute", 60, Qt::ApplicationInactive, true, false},
        {"lock off", 60, Qt::ApplicationHidden, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reseeds the vault and builds its own gate, after its start-up prompt.
        seed(c.lockOn);
        auto gate = unlockedGate();
        // Prompt counts add up across cases, so only the ones after this point are compared.
        const int before = biometrics.prompts();
        if (c.locks)
            biometrics.queue(false); // keeps it locked, so the state can be seen
        hideFor(*gate, c.seconds, c.away);
        EXPECT_EQ(gate->locked(), c.locks);
        QCoreApplication::processEvents();
        EXPECT_EQ(biometrics.prompts() - before, c.locks ? 1 : 0);
    }
}

TEST_F(AppLockGateTest, TwoQuickUnlocksOpenOnePrompt)
{
    auto gate = unlockedGate();
    // Holding keeps the next prompt open until release().
    biometrics.hold();
    hideFor(*gate, 30);
    QCoreApplication::processEvents();
    gate->unlock();
    gate->unlock();
    EXPECT_TRUE(gate->unlocking());
    // The second unlock() while a prompt is open starts no new one.
    EXPECT_EQ(biometrics.open(), 1);
    biometrics.release();
    QCoreApplication::processEvents();
    EXPECT_FALSE(gate->locked());
    EXPECT_FALSE(gate->unlocking());
    EXPECT_EQ(biometrics.prompts(), 2); // the one at start and this one
}

TEST_F(AppLockGateTest, SessionEndingUnlocksWithoutAPrompt)
{
    restore();
    biometrics.queue(false);
    AppLockGate gate(&auth, &clock);
    QCoreApplication::processEvents();
    ASSERT_TRUE(gate.locked());
    // Ending the session lifts the lock without another prompt.
    awaitTask(auth.signOut());
    EXPECT_FALSE(gate.locked());
    EXPECT_TRUE(gate.lockError().isEmpty());
    EXPECT_EQ(biometrics.prompts(), 1);
    // Hidden and back while signed out: nothing to lock.
    hideFor(gate, 60);
    EXPECT_FALSE(gate.locked());
}

TEST_F(AppLockGateTest, SigningInWithTheLockOnPromptsAtOnce)
{
    // A gate made before any session starts open; restore() with the lock on locks it and prompts
    // without waiting for the event loop.
    AppLockGate gate(&auth, &clock); // before the session is known
    EXPECT_FALSE(gate.locked());
    biometrics.queue(false);
    restore();
    EXPECT_TRUE(gate.locked());
    EXPECT_EQ(biometrics.prompts(), 1);
}

TEST_F(AppLockGateTest, PromptThatOutlivesTheGateIsHarmless)
{
    auto gate = unlockedGate();
    biometrics.hold();
    hideFor(*gate, 30);
    QCoreApplication::processEvents();
    ASSERT_EQ(biometrics.open(), 1);
    // The gate is destroyed while its prompt is still open; releasing afterwards closes the
    // prompt, and the test checks that no prompt stays open.
    gate.reset();
    biometrics.release();
    QCoreApplication::processEvents();
    EXPECT_EQ(biometrics.open(), 0);
}
