// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The left half of the two-pane sign-in frame: the moving brand backdrop, the brand block at
// the top, the floating artwork in the middle and the screen's title at the bottom.
Item {
    id: root

    property string title
    property string subtitle

    clip: true

    AuthBackdrop {
        anchors.fill: parent
        startColor: Theme.brand
        endColor: Theme.brandDeep
        glowColor: Theme.accent
        curveDepth: 36
        phase: artwork.phase
        Accessible.ignored: true
    }

    AuthBrandBlock {
        id: brand

        anchors { left: parent.left; top: parent.top; leftMargin: 48; topMargin: 44 }
    }

    FloatingArtwork {
        id: artwork

        anchors {
            left: parent.left
            right: parent.right
            top: brand.bottom
            bottom: heading.top
            margins: 40
        }
    }

    Column {
        id: heading

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 48; bottomMargin: 84 }
        spacing: 12

        Text {
            width: parent.width
            text: root.title
            color: "white"
            font.family: Theme.displayFont
            font.pixelSize: 40
            font.weight: Font.Bold
            font.letterSpacing: -0.8
            wrapMode: Text.Wrap
        }

        Text {
            width: Math.min(parent.width, 540)
            text: root.subtitle
            color: Qt.rgba(1, 1, 1, 0.78)
            font.family: Theme.bodyFont
            font.pixelSize: 17
            lineHeight: 1.35
            wrapMode: Text.Wrap
        }
    }
}
