// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// One palette entry as a round gradient to pick; the chosen one wears a ring and a check.
AbstractButton {
    id: root

    property int paletteIndex
    property bool chosen

    implicitWidth: 44
    implicitHeight: 44
    hoverEnabled: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: "Colour " + (paletteIndex + 1)
    Accessible.checked: chosen

    contentItem: Item {
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.onSurface
            visible: root.chosen
        }

        // A circle turned by 45° carries its top-to-bottom gradient corner to corner.
        Rectangle {
            readonly property real inset: root.chosen ? 5 : (root.hovered ? 1 : 3)

            x: inset
            y: inset
            width: root.width - 2 * inset
            height: width
            radius: width / 2
            rotation: -45
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: WalletPalette.color(root.paletteIndex) }
                GradientStop { position: 1; color: WalletPalette.deep(root.paletteIndex) }
            }
        }

        Icon {
            anchors.centerIn: parent
            visible: root.chosen
            name: "check"
            size: 20
            color: "white"
        }
    }

    FocusRing {
        controlRadius: width / 2
    }

    background: null

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
