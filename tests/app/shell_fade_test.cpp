// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shell_controller.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Reduce motion must be set before AppShell loads. One wallet is added first. controller stays
// null when the shell fails to load, and the tests assert on it.
struct FadeScreen
{
    explicit FadeScreen(bool reduceMotion)
    {
        rig.theme.setReduceMotion(reduceMotion);
        rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Personal"));
        QQuickItem *shell = rig.load(QStringLiteral("shell/AppShell.qml"));
        controller = shell ? shell->property("controller").value<ShellController *>() : nullptr;
        fade = rig.find(QStringLiteral("sectionFade"));
    }

    // 1.0 means the fade has finished.
    [[nodiscard]] qreal progress() const { return fade->property("progress").toReal(); }

    UiRig rig;
    ShellController *controller = nullptr;
    QQuickItem *fade = nullptr;
};

} // namespace

TEST(SectionFade, FirstShowIsFinishedAndAChangeFadesTheNewSectionIn)
{
    FadeScreen screen(false);
    ASSERT_TRUE(screen.controller && screen.fade);
    EXPECT_EQ(screen.progress(), 1.0);

    screen.controller->goTo(2);
    // One pass of the event loop lets the change start the fade, so it is caught mid-run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.fade->property("running").toBool());
    EXPECT_LT(screen.progress(), 1.0);
    // Waits up to 2 s for the fade to end and then expects it to be complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.fade->property("running").toBool(); }, 2000));
    EXPECT_EQ(screen.progress(), 1.0);
}

TEST(SectionFade, NothingMovesWithReducedMotion)
{
    FadeScreen screen(true);
    ASSERT_TRUE(screen.controller && screen.fade);
    screen.controller->goTo(1);
    QCoreApplication::processEvents();
    // With reduced motion the fade never runs, and progress stays at 1.0 after the section
    // changes.
    EXPECT_FALSE(screen.fade->property("running").toBool());
    EXPECT_EQ(screen.progress(), 1.0);
}
