// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// "Note (optional)": two lines of free text, at most 240 characters; Enter starts a new line.
Rectangle {
    id: root

    required property TransactionFormModel form

    implicitHeight: 88
    radius: 14
    color: Theme.surfaceMuted
    border.width: area.activeFocus ? 1.5 : 0
    border.color: Theme.primary

    Text {
        readonly property bool up: area.activeFocus || area.text !== ""

        text: "Note (optional)"
        color: area.activeFocus ? Theme.primary : Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: up ? 11 : 15
        font.weight: up ? Font.DemiBold : Font.Normal
        x: 16
        y: up ? 8 : 16
    }

    FormTextArea {
        id: area

        objectName: "noteField"
        anchors { fill: parent; topMargin: 26; leftMargin: 16; rightMargin: 16; bottomMargin: 8 }
        padding: 0
        text: root.form.note
        font.pixelSize: 15
        onTextChanged: if (text !== root.form.note) root.form.note = text
    }
}
