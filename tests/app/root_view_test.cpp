// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_rig.h"

#include "await_task.h"

#include <gtest/gtest.h>

// The gate shows the sign-in page once the stored session turns out to be empty.
TEST(RootView, SignedOutShowsTheSignInPage)
{
    UiRig rig;
    awaitTask(rig.auth->restore());
    ASSERT_TRUE(rig.loadMain());
    rig.settle();
    EXPECT_TRUE(rig.showsText(QStringLiteral("EXPENSE & BUDGET TRACKER"))) << rig.visibleTexts().join(u'|').toStdString();
    rig.shot(QStringLiteral("root-signed-out-light"));
}
