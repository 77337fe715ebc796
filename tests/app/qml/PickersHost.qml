// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A plain page holding one of each picker; what they hand back lands in `received` as C++ dates,
// the way a screen's view model would take them.
Rectangle {
    id: root

    property alias datePicker: datePicker
    property alias rangePicker: rangePicker
    property alias timePicker: timePicker
    property CalendarMonthModel received: CalendarMonthModel {}
    property int receivedHour: -1
    property int receivedMinute: -1

    color: Theme.background

    DatePickerDialog {
        id: datePicker

        onAccepted: (date) => root.received.selectedDate = date
    }

    DateRangePickerDialog {
        id: rangePicker

        onAccepted: (first, last) => {
            root.received.rangeStart = first
            root.received.rangeEnd = last
        }
    }

    TimePickerDialog {
        id: timePicker

        title: "Transaction time"
        onAccepted: (hour, minute) => {
            root.receivedHour = hour
            root.receivedMinute = minute
        }
    }
}
