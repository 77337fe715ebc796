// SPDX-License-Identifier: GPL-3.0-or-later
#include "await_task.h"
#include "features/help/help_topic.h"
#include "server_harness.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kLocked = QStringLiteral("Kovani is locked");
const QString kNotUnlocked = QStringLiteral("Not unlocked. Try again.");

// The root view over a real account service, with the app lock turned on before signing in,
// as when the program starts with the lock on.
struct LockRig
{
    // FirstPrompt picks how the prompt that signing in opens will end: Passes leaves the window
    // unlocked, Fails leaves it locked with the failure text, and StaysOpen holds the prompt
    // unanswered so the plain lock screen stays up until the test releases it.
    enum FirstPrompt { Passes, Fails, StaysOpen };

    // The order matters: the session is restored and the lock turned on before the main view
    // loads, so the window starts with the lock on. The outcome is queued and held before signIn,
    // because signing in prompts at once and would otherwise find nothing set up.
    explicit LockRig(FirstPrompt first = Passes)
    {
        awaitTask(rig.auth->restore());
        awaitTask(rig.auth->enableAppLock());
        rig.loadMain();
        // The count is taken before signing in, so newPrompts counts only prompts from the sign-in
        // onward.
        promptsBefore = rig.biometrics.prompts();
        rig.biometrics.queue(first != Fails);
        if (first == StaysOpen)
            rig.biometrics.hold();
        rig.signIn(QStringLiteral("asha@example.com"));
        rig.settle(100);
    }

    // For example, with 3 prompts recorded before sign-in and 4 now, this returns 1.
    [[nodiscard]] int newPrompts() const { return rig.biometrics.prompts() - promptsBefore; }

    // The server is declared before rig, and members are built in declaration order, so
    // server.port is already known when rig's API address is formatted.
    ServerHarness server{QStringLiteral("sqlite")};
    UiRig rig{{1240, 820}, QStringLiteral("http://127.0.0.1:%1/api/v1").arg(server.port)};
    int promptsBefore = 0;
};

} // namespace

TEST(LockScreen, SigningInWithTheLockOnPromptsAtOnce)
{
    LockRig l;
    // The default Passes outcome gives exactly one prompt, from signing in, and no lock screen.
    EXPECT_EQ(l.newPrompts(), 1);
    EXPECT_FALSE(l.rig.lock->locked()) << "the prompt passed";
    EXPECT_FALSE(l.rig.showsText(kLocked));
}

TEST(LockScreen, AFailedPromptKeepsItLockedWithTheReason)
{
    LockRig l(LockRig::Fails);
    EXPECT_EQ(l.newPrompts(), 1);
    // ASSERT stops here, because the text and Unlock checks below only make sense on the lock
    // screen.
    ASSERT_TRUE(l.rig.lock->locked());
    for (const QString &text : {kLocked, QStringLiteral("Use your fingerprint or face to open it."), kNotUnlocked,
                                QStringLiteral("Unlock")})
        EXPECT_TRUE(l.rig.showsText(text)) << qPrintable(text);

    // Clicking Unlock opens a second prompt, and the test expects that prompt to unlock.
    l.rig.clickText(QStringLiteral("Unlock"));
    EXPECT_EQ(l.newPrompts(), 2);
    EXPECT_FALSE(l.rig.lock->locked());
    EXPECT_FALSE(l.rig.showsText(kLocked));
}

TEST(LockScreen, TwoQuickClicksOpenOnePrompt)
{
    LockRig l(LockRig::Fails);
    ASSERT_TRUE(l.rig.lock->locked());
    // Holding the prompt keeps it pending, so the second click lands while the first click's
    // prompt is still open.
    l.rig.biometrics.hold();
    QQuickItem *unlock = l.rig.find(QStringLiteral("unlockButton"));
    ASSERT_TRUE(unlock);
    const QPoint centre = unlock->mapToScene(QPointF(unlock->width() / 2, unlock->height() / 2)).toPoint();
    QTest::mouseClick(&l.rig.window, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseClick(&l.rig.window, Qt::LeftButton, Qt::NoModifier, centre);
    l.rig.settle();
    // 2 counts the sign-in prompt plus a single prompt from both clicks, so the second click
    // opened none.
    EXPECT_EQ(l.newPrompts(), 2);
    // Releasing the held prompt lets it finish, and the test expects it to unlock.
    l.rig.biometrics.release();
    l.rig.settle();
    EXPECT_FALSE(l.rig.lock->locked());
}

// A page and a sheet left open while the program was hidden stay out of reach under the lock,
// and come back as they were once it is unlocked.
TEST(LockScreen, CoversPushedPagesAndOpenSheets)
{
    LockRig l;
    ASSERT_FALSE(l.rig.lock->locked());
    // The About page and a help sheet on top of it stand for a page and a sheet left open when the
    // program is hidden.
    ASSERT_TRUE(l.rig.push(QStringLiteral("features/about/AboutPage.qml")));
    QObject *nav = l.rig.singleton(QStringLiteral("Nav"));
    // Nav.showHelp takes its topic as a QVariant, so the enum is passed as an int inside one.
    QMetaObject::invokeMethod(nav, "showHelp", Q_ARG(QVariant, int(HelpTopic::Wallets)));
    l.rig.settle(300);
    QQuickItem *moreHelp = l.rig.findText(QStringLiteral("More help"));
    ASSERT_TRUE(moreHelp);
    // Both button centres are taken in scene coordinates before locking, so the clicks below can
    // land where the buttons were once the lock covers them.
    const QPoint moreHelpAt = moreHelp->mapToScene(QPointF(moreHelp->width() / 2, moreHelp->height() / 2)).toPoint();
    QQuickItem *back = l.rig.findText(QStringLiteral("arrow_back"));
    ASSERT_TRUE(back);
    const QPoint backAt = back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint();

    // A failing outcome is queued so that the prompt opened on resume keeps the lock on.
    l.rig.biometrics.queue(false);
    l.rig.lock->appHidden();
    // Thirty seconds pass between hiding and resuming, which the test expects to be long enough to
    // lock again.
    l.rig.clock.advanceMilliseconds(30'000);
    l.rig.lock->appResumed();
    l.rig.settle(100);
    ASSERT_TRUE(l.rig.lock->locked());
    EXPECT_TRUE(l.rig.showsText(kLocked));
    EXPECT_FALSE(l.rig.showsText(QStringLiteral("More help")));

    // Where the sheet's button and the page's back button were, clicks reach only the lock.
    QTest::mouseClick(&l.rig.window, Qt::LeftButton, Qt::NoModifier, moreHelpAt);
    QTest::mouseClick(&l.rig.window, Qt::LeftButton, Qt::NoModifier, backAt);
    l.rig.settle(300);
    // "Help & support" would appear if the click had reached the sheet's More help button. "Key
    // features" still showing means the back click did not pop the About page.
    EXPECT_FALSE(l.rig.showsText(QStringLiteral("Help & support")));
    EXPECT_TRUE(l.rig.showsText(QStringLiteral("Key features"))) << "the page is still there, under the lock";

    l.rig.clickText(QStringLiteral("Unlock"));
    ASSERT_FALSE(l.rig.lock->locked());
    // After unlocking, the sheet left open before the lock is shown again.
    EXPECT_TRUE(l.rig.showsText(QStringLiteral("More help")));
}

TEST(LockScreen, Shots)
{
    for (const bool dark : {false, true}) {
        const QString tone = dark ? QStringLiteral("dark") : QStringLiteral("light");
        {
            LockRig l(LockRig::StaysOpen);
            l.rig.setDark(dark);
            EXPECT_TRUE(l.rig.showsText(kLocked));
            // While the prompt stays open no failure has happened yet, so only the plain lock text
            // shows.
            EXPECT_FALSE(l.rig.showsText(kNotUnlocked));
            l.rig.shot(QStringLiteral("lock-plain-") + tone);
            // The held prompt is released before the rig is destroyed at the end of the block.
            l.rig.biometrics.release();
            l.rig.settle();
        }
        LockRig l(LockRig::Fails);
        l.rig.setDark(dark);
        EXPECT_TRUE(l.rig.showsText(kNotUnlocked));
        l.rig.shot(QStringLiteral("lock-error-") + tone);
    }
}
