// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_controls.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

// The label follows the state: Maximise when normal, Restore when maximised.
TEST(WindowControls, MaximiseTogglesAndRenamesTheMiddleButton)
{
    QWindow window;
    window.resize(1240, 820);
    window.show();
    WindowControls controls;
    controls.setWindow(&window);
    EXPECT_FALSE(controls.maximised());
    EXPECT_EQ(controls.maximiseLabel(), u"Maximise");

    controls.toggleMaximised();
    EXPECT_TRUE(controls.maximised());
    EXPECT_EQ(controls.maximiseLabel(), u"Restore");
    controls.toggleMaximised();
    // Waits 20 ms before checking that the restore took effect.
    QTest::qWait(20);
    EXPECT_FALSE(controls.maximised());
    EXPECT_EQ(controls.maximiseLabel(), u"Maximise");
}

TEST(WindowControls, FollowsStateChangesMadeElsewhere)
{
    QWindow window;
    window.show();
    WindowControls controls;
    // The spy is attached before setWindow. Exactly two signals arrive, one for each state change
    // made directly on the QWindow, so attaching to a normal window emits none.
    QSignalSpy changed(&controls, &WindowControls::maximisedChanged);
    controls.setWindow(&window);
    window.setWindowStates(Qt::WindowMaximized);
    QTest::qWait(20);
    EXPECT_TRUE(controls.maximised());
    window.setWindowStates(Qt::WindowNoState);
    QTest::qWait(20);
    EXPECT_FALSE(controls.maximised());
    EXPECT_EQ(changed.count(), 2);
}

TEST(WindowControls, WithoutAWindowNothingHappens)
{
    // With no window set, every action does nothing, and maximised stays false.
    WindowControls controls;
    controls.toggleMaximised();
    controls.minimise();
    controls.close();
    controls.startMove();
    controls.startResize(Qt::LeftEdge);
    EXPECT_FALSE(controls.maximised());
}

// The controls outlive a window that closes first.
TEST(WindowControls, ForgetsAWindowThatWentAway)
{
    WindowControls controls;
    {
        QWindow window;
        // The window is destroyed at the end of this scope. The controls then report no window,
        // and a later toggle must still run.
        controls.setWindow(&window);
    }
    EXPECT_EQ(controls.window(), nullptr);
    controls.toggleMaximised();
}
