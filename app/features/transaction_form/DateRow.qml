// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// When it happened: the date button, which opens the calendar, and quick Today / Yesterday chips.
RowLayout {
    id: root

    required property TransactionFormModel form

    signal pickRequested

    spacing: 8

    OutlinedButton {
        objectName: "dateButton"
        text: root.form.dateLabel
        iconName: "calendar_today"
        focusPolicy: Qt.TabFocus
        onClicked: root.pickRequested()
    }

    Item {
        Layout.fillWidth: true
    }

    ChoiceChip {
        text: "Today"
        selected: root.form.onToday
        onClicked: root.form.setToday()
    }

    ChoiceChip {
        text: "Yesterday"
        selected: root.form.onYesterday
        onClicked: root.form.setYesterday()
    }
}
