// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The signed-in user's photo in a circle of `radius`; without one (and while it loads), the
// first letter of the name ("?" without a name) on the primary colour.
Item {
    id: root

    property real radius: 20
    readonly property string letter: {
        const name = App.session.displayName.trim()
        return name === "" ? "?" : name.charAt(0).toUpperCase()
    }

    implicitWidth: radius * 2
    implicitHeight: radius * 2
    Accessible.role: Accessible.Graphic
    Accessible.name: App.session.displayName

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.primary
        visible: !photo.ready

        Text {
            objectName: "avatarLetter"
            anchors.centerIn: parent
            text: root.letter
            color: Theme.onPrimary
            font.family: Theme.displayFont
            font.pixelSize: root.radius * 0.8
            font.weight: Font.ExtraBold
        }
    }

    AvatarImage {
        id: photo

        anchors.fill: parent
        source: App.session.avatarSource
    }
}
