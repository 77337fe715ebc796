// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// A receipt photo on its own, on black: fitted to the screen, with zoom (wheel, pinch or a
// double click) and panning once zoomed.
Page {
    id: root

    property var bytes: new ArrayBuffer(0)

    // The page is going away (back, Escape, or the stack emptied).
    signal leaving

    focus: true
    Keys.onEscapePressed: Nav.pop()
    Component.onDestruction: leaving()

    background: Rectangle {
        color: "black"
    }

    header: Rectangle {
        implicitHeight: 56
        color: "black"

        RowLayout {
            anchors { fill: parent; leftMargin: 8; rightMargin: 16 }
            spacing: 8

            RoundIconButton {
                objectName: "receiptBack"
                focusPolicy: Qt.NoFocus
                iconName: "arrow_back"
                tooltip: "Back"
                ink: "white"
                onClicked: Nav.pop()
            }

            Text {
                text: "Receipt"
                color: "white"
                font.family: Theme.displayFont
                font.pixelSize: 20
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }
        }
    }

    ReceiptImage {
        id: image

        bytes: root.bytes
    }

    ZoomableImage {
        anchors.fill: parent
        source: image.decodable ? image.source : ""
        broken: !image.decodable
    }
}
