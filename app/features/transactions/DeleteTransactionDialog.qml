// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Kovani

// Asks before a transaction is deleted. A swiped row that is not deleted slides back.
Dialog {
    id: root

    property string transactionId
    property string prompt
    property Item row

    // Opens for one transaction; `swipedRow` is closed again when the answer is no.
    function ask(id, text, swipedRow) {
        transactionId = id
        prompt = text
        row = swipedRow
        open()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, parent ? parent.width - 48 : 400)
    modal: true
    // Takes the keyboard, so Escape closes this dialog and not the sheet below it.
    focus: true
    padding: 24
    onRejected: if (row) row.swipe.close()
    onClosed: row = null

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
            text: "Delete transaction?"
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
                text: "Cancel"
                onClicked: root.reject()
            }

            TextButton {
                text: "Delete"
                ink: Theme.expense
                onClicked: root.accept()
            }
        }
    }
}
