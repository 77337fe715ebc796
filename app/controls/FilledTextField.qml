// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A text field filled with the muted surface colour: no border at rest, a primary border when
// focused, the label floating above the text once there is any, an optional leading icon and
// trailing control, and the validation message underneath.
FocusScope {
    id: root

    property alias text: field.text
    property alias field: field
    property alias echoMode: field.echoMode
    property alias inputMethodHints: field.inputMethodHints
    property alias validator: field.validator
    property alias maximumLength: field.maximumLength
    property string label
    property string leadingIcon
    property string errorText
    // An item shown at the field's right end (for example a visibility toggle).
    property alias trailing: trailingSlot.data

    signal submitted

    implicitWidth: 320
    implicitHeight: box.height + (errorLine.visible ? errorLine.height + 4 : 0)
    Accessible.role: Accessible.EditableText
    Accessible.name: label

    Rectangle {
        id: box

        width: parent.width
        height: 56
        radius: 14
        color: Theme.surfaceMuted
        border.width: field.activeFocus || root.errorText !== "" ? 1.5 : 0
        border.color: root.errorText !== "" ? Theme.expense : Theme.primary

        Icon {
            id: lead

            visible: root.leadingIcon !== ""
            name: root.leadingIcon
            size: 20
            color: field.activeFocus ? Theme.primary : Theme.onSurfaceVariant
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        }

        Text {
            id: floating

            readonly property bool up: field.activeFocus || field.text !== ""

            text: root.label
            color: root.errorText !== "" ? Theme.expense : (field.activeFocus ? Theme.primary : Theme.onSurfaceVariant)
            font.pixelSize: up ? 11 : 15
            font.weight: up ? Font.DemiBold : Font.Normal
            x: field.x
            y: up ? 8 : (box.height - height) / 2
        }

        TextField {
            id: field

            anchors {
                left: lead.visible ? lead.right : parent.left
                leftMargin: lead.visible ? 10 : 16
                right: trailingSlot.left
                rightMargin: 8
                bottom: parent.bottom
                bottomMargin: 6
            }
            height: 32
            padding: 0
            color: Theme.onSurface
            selectionColor: Theme.primaryContainer
            selectedTextColor: Theme.onPrimaryContainer
            font.family: Theme.bodyFont
            font.pixelSize: 15
            focus: true
            background: null
            onAccepted: root.submitted()
        }

        Row {
            id: trailingSlot

            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        }
    }

    Text {
        id: errorLine

        visible: root.errorText !== ""
        text: root.errorText
        color: Theme.expense
        font.pixelSize: 12
        // A rule's refusal can be a sentence or two.
        width: parent.width - 28
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        anchors { top: box.bottom; topMargin: 4; left: parent.left; leftMargin: 14 }
    }
}
