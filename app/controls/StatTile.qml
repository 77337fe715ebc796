// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A bordered tile with one figure: the icon in a circle of the tone colour beside the label,
// the amount counting up in a large style, and an optional caption. Tappable when `tappable`.
SurfaceCard {
    id: root

    property string label
    property real amountMinor: 0
    property string currency: "INR"
    property color tone: Theme.primary
    property string icon: "payments"
    property string caption
    property bool showSign: false

    padding: 16
    implicitWidth: 200
    implicitHeight: column.implicitHeight + 2 * padding
    Accessible.role: tappable ? Accessible.Button : Accessible.Grouping
    Accessible.name: label + ", " + amount.Accessible.name + (caption !== "" ? ", " + caption : "")

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 10

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            ToneCircle {
                icon: root.icon
                tone: root.tone
                size: 32
            }

            Text {
                text: root.label
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }
        }

        AnimatedMoney {
            id: amount

            amountMinor: root.amountMinor
            currency: root.currency
            showSign: root.showSign
            font.family: Theme.displayFont
            font.pixelSize: 24
            font.weight: Font.Bold
            font.letterSpacing: -0.4
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            elide: Text.ElideNone
            Layout.fillWidth: true
        }

        Text {
            visible: root.caption !== ""
            text: root.caption
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 12
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
        }
    }
}
