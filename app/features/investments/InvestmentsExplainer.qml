// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// What counts as an investment here and how to record one, on a soft green tint.
Rectangle {
    id: root

    required property color green

    signal record

    implicitHeight: column.implicitHeight + 40
    radius: 20
    border.width: 1
    border.color: Qt.rgba(green.r, green.g, green.b, 0.25)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.rgba(root.green.r, root.green.g, root.green.b, Theme.dark ? 0.22 : 0.12) }
        GradientStop { position: 1; color: Qt.rgba(root.green.r, root.green.g, root.green.b, Theme.dark ? 0.08 : 0.04) }
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 12

        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            ToneCircle {
                icon: "savings"
                tone: root.green
                size: 40
            }

            Text {
                text: "How investments work in Kovani"
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 16
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }

        Text {
            text: "Money you set aside (SIPs, FDs, RDs, PPF, stocks, gold) is not spending. Record it like an expense under \"Investments & savings\" and Kovani keeps it out of your spending and budgets and adds it up here. Money that comes back, such as a matured FD, is income in the same category."
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
            lineHeight: 1.3
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        FilledButton {
            objectName: "recordInvestment"
            text: "Record an investment"
            iconName: "add"
            fill: root.green
            ink: "white"
            onClicked: root.record()
        }
    }
}
