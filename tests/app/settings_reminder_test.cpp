// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder card of the settings page over the Reminders store and a recording notifier.
#include "shell_screen.h"

namespace {

class SettingsReminder : public ShellScreen
{
protected:
    void openSettings()
    {
        open();
        rig.push(QStringLiteral("features/settings/SettingsPage.qml"));
        rig.settle(100);
    }

    void toggle() { rig.click(rig.find(QStringLiteral("reminderRowSwitch"))); }

    bool noticeShown() const
    {
        QQuickItem *notice = rig.find(QStringLiteral("reminderNotice"));
        return notice && notice->isVisible();
    }
};

} // namespace

// On: fourteen evenings are scheduled and the time row appears; a new time reschedules; off
// withdraws them all.
TEST_F(SettingsReminder, SwitchAndTimeScheduleNotifications)
{
    openSettings();
    EXPECT_FALSE(rig.find(QStringLiteral("reminderTimeRow")));
    EXPECT_FALSE(noticeShown());
    rig.shotThemes(QStringLiteral("settings-reminder-off-1240"));

    toggle();
    ASSERT_TRUE(rig.reminders->enabled());
    EXPECT_EQ(rig.notifier.pending().size(), Reminders::daysAhead);
    ASSERT_TRUE(rig.find(QStringLiteral("reminderTimeRow")));
    rig.shotThemes(QStringLiteral("settings-reminder-on-1240"));
    rig.resize({800, 820});
    rig.shotThemes(QStringLiteral("settings-reminder-on-800"));

    rig.click(rig.find(QStringLiteral("reminderTimeRow")));
    rig.settle(300);
    QObject *picker = rig.findObject(QStringLiteral("reminderTimePicker"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->property("hour").toInt(), 21);
    picker->setProperty("hour", 7);
    picker->setProperty("minute", 30);
    rig.clickText(QStringLiteral("OK"));
    rig.settle(300);
    EXPECT_EQ(rig.reminders->time(), QTime(7, 30));
    EXPECT_EQ(rig.notifier.pending().first().at.toLocal().time(), QTime(7, 30));

    toggle();
    EXPECT_FALSE(rig.reminders->enabled());
    EXPECT_TRUE(rig.notifier.pending().isEmpty());
}

// Without a notification service the reminder stays off and the card says why.
TEST_F(SettingsReminder, NoNotificationServiceIsShown)
{
    rig.notifier.setInitFailure(QStringLiteral("no notification service"));
    openSettings();
    EXPECT_TRUE(noticeShown());
    toggle();
    EXPECT_FALSE(rig.reminders->enabled());
    EXPECT_TRUE(rig.showsText(QStringLiteral("Notifications are turned off for Kovani. Allow them in your device settings.")));
    rig.shotThemes(QStringLiteral("settings-reminder-refused-1240"));
    rig.resize({800, 820});
    rig.shotThemes(QStringLiteral("settings-reminder-refused-800"));
}
