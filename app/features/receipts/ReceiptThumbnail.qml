// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A small square preview of a receipt photo; a broken-image mark when the bytes are no image.
AbstractButton {
    id: root

    property var bytes: new ArrayBuffer(0)

    implicitWidth: 56
    implicitHeight: 56
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: "Receipt"

    ReceiptImage {
        id: image

        bytes: root.bytes
    }

    FocusRing {
        controlRadius: 10
    }

    background: Rectangle {
        radius: 10
        color: Theme.surfaceContainerHigh
        border.color: root.hovered ? Theme.primary : Theme.outlineVariant
    }

    contentItem: Item {
        Image {
            id: picture

            anchors.fill: parent
            anchors.margins: 1
            visible: image.decodable && status === Image.Ready
            source: image.decodable ? image.source : ""
            sourceSize: Qt.size(112, 112)
            fillMode: Image.PreserveAspectCrop
            cache: false
            smooth: true
        }

        Icon {
            anchors.centerIn: parent
            visible: !image.decodable || picture.status === Image.Error
            name: "broken_image"
            size: 24
            color: Theme.onSurfaceVariant
        }
    }
}
