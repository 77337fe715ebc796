// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The centred message in place of an empty list, with "Clear filters" when filters hide everything.
Item {
    id: root

    required property TransactionsModel model

    implicitHeight: column.implicitHeight + 96

    Column {
        id: column

        anchors.centerIn: parent
        spacing: 14

        Rectangle {
            width: 72
            height: 72
            radius: 36
            color: Theme.surfaceContainerHigh
            anchors.horizontalCenter: parent.horizontalCenter

            Icon {
                anchors.centerIn: parent
                name: root.model.showClearFilters ? "filter_alt_off" : "receipt_long"
                size: 34
                color: Theme.onSurfaceVariant
            }
        }

        Text {
            text: root.model.emptyMessage
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            width: Math.min(implicitWidth, root.width - 48)
            anchors.horizontalCenter: parent.horizontalCenter
        }

        TextButton {
            visible: root.model.showClearFilters
            text: "Clear filters"
            iconName: "filter_alt_off"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: root.model.clearFilters()
        }
    }
}
