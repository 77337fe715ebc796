// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Kovani

// The centred card that every picker dialog shares: a small title, the picker's own content,
// and Cancel beside the confirming button. Any close other than confirming is a dismissal.
Popup {
    id: root

    default property alias content: body.data
    property string title
    property string acceptText: "OK"
    property bool canAccept: true

    property bool confirming: false

    signal confirmed
    signal dismissed

    function confirm() {
        if (!canAccept)
            return
        confirming = true
        confirmed()
        close()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent ? parent.width - 32 : 360)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 22
    bottomPadding: 14
    onAboutToShow: confirming = false
    onClosed: if (!confirming) dismissed()

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.55 : 0.4)
    }

    background: Rectangle {
        radius: 28
        color: Theme.surface
        border.color: Theme.border
    }

    contentItem: ColumnLayout {
        spacing: 0

        Text {
            text: root.title
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
            font.weight: Font.DemiBold
            Layout.fillWidth: true
            Layout.bottomMargin: 8
        }

        ColumnLayout {
            id: body

            spacing: 12
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 4
            Layout.topMargin: 12
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: -8

            TextButton {
                objectName: "pickerCancel"
                text: "Cancel"
                onClicked: root.close()
            }

            TextButton {
                objectName: "pickerAccept"
                text: root.acceptText
                enabled: root.canAccept
                onClicked: root.confirm()
            }
        }
    }
}
