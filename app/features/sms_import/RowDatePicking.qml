// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Picks a row's date, then its time of day. Cancelling the time keeps the row's time; a
// pick that comes back after the sheet closed changes nothing.
Item {
    id: root

    property SmsImportSheetModel sheetModel
    property bool sheetOpen: false

    property int _row: -1
    property var _day

    function start(row) {
        _row = row
        datePicker.minimumDate = sheetModel.pickerFirst
        datePicker.maximumDate = sheetModel.pickerLast
        datePicker.selectedDate = sheetModel.datePickerStart(row)
        datePicker.open()
    }

    function _finish(hour, minute) {
        if (sheetOpen)
            sheetModel.pickDate(_row, _day, hour, minute)
    }

    DatePickerDialog {
        id: datePicker

        title: "Transaction date"
        onAccepted: date => {
            if (!root.sheetOpen)
                return
            root._day = date
            const start = root.sheetModel.timePickerStart(root._row)
            timePicker.hour = start.hour
            timePicker.minute = start.minute
            timePicker.open()
        }
    }

    TimePickerDialog {
        id: timePicker

        title: "Transaction time"
        onAccepted: (hour, minute) => root._finish(hour, minute)
        onRejected: {
            const start = root.sheetModel.timePickerStart(root._row)
            root._finish(start.hour, start.minute)
        }
    }
}
