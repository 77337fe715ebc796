// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Kovani

// Asks before a goal is deleted.
Dialog {
    id: root

    property string goalId
    property string prompt

    function ask(id, text) {
        goalId = id
        prompt = text
        open()
    }

    objectName: "goalDeleteDialog"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, parent ? parent.width - 48 : 400)
    modal: true
    focus: true
    padding: 24
    onOpened: cancelButton.forceActiveFocus()

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    background: Rectangle {
        radius: 24
        color: Theme.surface
        border.color: Theme.border
    }

    contentItem: ColumnLayout {
        spacing: 12

        Text {
            text: "Delete this goal?"
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 20
            font.weight: Font.Bold
        }

        Text {
            text: root.prompt
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 8
            Layout.topMargin: 8
            Layout.alignment: Qt.AlignRight

            TextButton {
                id: cancelButton

                text: "Cancel"
                focusPolicy: Qt.StrongFocus
                onClicked: root.reject()
            }

            TextButton {
                objectName: "confirmGoalDelete"
                text: "Delete"
                ink: Theme.expense
                focusPolicy: Qt.StrongFocus
                onClicked: root.accept()
            }
        }
    }
}
