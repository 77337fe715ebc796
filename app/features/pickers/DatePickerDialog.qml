// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Picks one day. Set the limits and the initial day, call open(); OK emits accepted(date),
// any other close emits rejected().
PickerFrame {
    id: root

    property alias minimumDate: calendar.minimumDate
    property alias maximumDate: calendar.maximumDate
    property alias selectedDate: calendar.selectedDate
    readonly property CalendarMonthModel calendar: CalendarMonthModel {
        id: calendar
    }

    signal accepted(date date)
    signal rejected

    title: "Select date"
    canAccept: calendar.complete
    onAboutToShow: calendar.showInitialMonth()
    onConfirmed: accepted(calendar.selectedDate)
    onDismissed: rejected()

    Text {
        objectName: "pickerHeadline"
        text: calendar.selectedText
        color: Theme.onSurface
        font.family: Theme.displayFont
        font.pixelSize: 26
        font.weight: Font.Bold
        font.letterSpacing: -0.4
        elide: Text.ElideRight
        Layout.fillWidth: true
    }

    Divider {
        Layout.fillWidth: true
        Layout.leftMargin: -24
        Layout.rightMargin: -24
    }

    MonthCalendar {
        model: calendar
        Layout.fillWidth: true
    }
}
