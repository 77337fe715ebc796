// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The product mark on a rounded tile in the brand gradient, then the name with its gold dot.
Row {
    id: root

    property real tileSize: 32
    property real nameSize: 18

    spacing: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: "Kovani"

    BrandTile {
        size: root.tileSize
        anchors.verticalCenter: parent.verticalCenter
    }

    BrandName {
        size: root.nameSize
        anchors.verticalCenter: parent.verticalCenter
    }
}
