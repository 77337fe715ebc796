// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The product mark on a rounded square filled with the brand gradient.
Rectangle {
    id: root

    property real size: 32

    width: size
    height: size
    radius: size * 0.28
    gradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0; color: Theme.brand }
        GradientStop { position: 1; color: Theme.brandDeep }
    }
    Accessible.ignored: true

    KovaniMark {
        anchors.centerIn: parent
        size: root.size * 0.92
    }
}
