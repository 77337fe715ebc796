// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Picks a range of days: the first tap sets the start, the second the end (a tap before the
// start begins again). Set the limits and the initial ends, call open(); Save emits
// accepted(first, last), any other close emits rejected().
PickerFrame {
    id: root

    property alias minimumDate: calendar.minimumDate
    property alias maximumDate: calendar.maximumDate
    property alias startDate: calendar.rangeStart
    property alias endDate: calendar.rangeEnd
    readonly property CalendarMonthModel calendar: CalendarMonthModel {
        id: calendar

        rangeMode: true
    }

    signal accepted(date first, date last)
    signal rejected

    title: "Select dates"
    acceptText: "Save"
    canAccept: calendar.complete
    onAboutToShow: calendar.showInitialMonth()
    onConfirmed: accepted(calendar.rangeStart, calendar.rangeEnd)
    onDismissed: rejected()

    RowLayout {
        spacing: 10
        Layout.fillWidth: true

        RangeEndText {
            objectName: "rangeStartText"
            text: calendar.rangeStartText
            chosen: calendar.hasRangeStart
        }

        Text {
            text: "–"
            color: Theme.onSurfaceVariant
            font.family: Theme.displayFont
            font.pixelSize: 22
        }

        RangeEndText {
            objectName: "rangeEndText"
            text: calendar.rangeEndText
            chosen: calendar.hasRangeEnd
        }

        Item {
            Layout.fillWidth: true
        }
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
