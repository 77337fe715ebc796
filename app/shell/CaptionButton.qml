// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// One of the title bar's caption buttons: a thin glyph that highlights on hover; the close
// button turns red with a white glyph.
Rectangle {
    id: root

    property string label
    // The glyph, see CaptionGlyph.
    property string kind
    property bool danger: false
    readonly property bool hovered: area.containsMouse

    signal clicked

    implicitWidth: 46
    implicitHeight: 48
    color: danger && (hovered || area.pressed) ? (area.pressed ? "#C50F1F" : "#E81123")
         : area.pressed ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.14)
         : hovered ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.08)
         : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.clicked()

    CaptionGlyph {
        anchors.centerIn: parent
        kind: root.kind
        color: root.danger && (root.hovered || area.pressed) ? "white" : Theme.onSurface
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
