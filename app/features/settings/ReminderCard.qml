// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The daily reminder: its switch, the time while it is on, and what stands in its way when the
// desktop shows no notifications.
SettingsSection {
    id: root

    title: "Reminders"

    ReminderSettings {
        id: reminder
    }

    SwitchRow {
        objectName: "reminderRow"
        icon: "notifications"
        title: "Daily reminder"
        subtitle: "A nudge to note your spending, only on days you haven't added anything"
        on: reminder.enabled
        onToggledTo: on => reminder.setEnabled(on)
        Layout.fillWidth: true
    }

    Divider {
        visible: reminder.enabled
        Layout.fillWidth: true
        Layout.leftMargin: 48
    }

    SettingsRow {
        objectName: "reminderTimeRow"
        visible: reminder.enabled
        icon: "schedule"
        title: "Remind me at"
        value: reminder.timeText
        onClicked: {
            picker.hour = reminder.hour
            picker.minute = reminder.minute
            picker.open()
        }
        Layout.fillWidth: true
    }

    Banner {
        objectName: "reminderNotice"
        visible: reminder.notice !== "" || !reminder.canNotify
        icon: "notifications_off"
        tone: Theme.warning
        message: reminder.notice !== "" ? reminder.notice
                                        : "No notification service is running on this desktop, so reminders cannot appear."
        Layout.fillWidth: true
        Layout.margins: 8
    }

    TimePickerDialog {
        id: picker

        objectName: "reminderTimePicker"
        onAccepted: (hour, minute) => reminder.setTime(hour, minute)
    }
}
