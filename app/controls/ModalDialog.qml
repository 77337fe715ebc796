// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Kovani

// A centred modal dialog on the app's surface: an optional icon, the title, an error banner
// when `error` is set, the dialog's own content, then its buttons at the right end. Escape
// closes it unless `busy`.
Dialog {
    id: root

    property string heading
    property string headingIcon
    property color headingIconTone: Theme.primary
    property string error
    property bool busy: false
    default property alias body: bodyColumn.data
    property alias buttons: buttonRow.data

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(460, parent ? parent.width - 48 : 460)
    modal: true
    padding: 24
    closePolicy: busy ? Popup.NoAutoClose : Popup.CloseOnEscape

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    background: Rectangle {
        radius: 24
        color: Theme.surface
        border.color: Theme.border
    }

    contentItem: ColumnLayout {
        spacing: 16

        Icon {
            visible: root.headingIcon !== ""
            name: root.headingIcon
            size: 30
            color: root.headingIconTone
        }

        Text {
            text: root.heading
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 20
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        ErrorBanner {
            objectName: "dialogErrorBanner"
            visible: root.error !== ""
            message: root.error
            Layout.fillWidth: true
        }

        ColumnLayout {
            id: bodyColumn

            spacing: 12
            Layout.fillWidth: true
        }

        RowLayout {
            id: buttonRow

            spacing: 8
            Layout.topMargin: 4
            Layout.alignment: Qt.AlignRight
        }
    }
}
