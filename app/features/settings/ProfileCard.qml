// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Who is signed in: the photo (or initials), the name and the e-mail address.
Rectangle {
    id: root

    implicitHeight: 96
    radius: 20
    color: Theme.surface
    border.color: Theme.border

    RowLayout {
        anchors { fill: parent; margins: 18 }
        spacing: 16

        Rectangle {
            width: 60
            height: 60
            radius: 30
            clip: true
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.brand }
                GradientStop { position: 1; color: Theme.brandDeep }
            }

            Text {
                anchors.centerIn: parent
                visible: App.session.avatarSource === ""
                text: App.session.initials
                color: "white"
                font.family: Theme.displayFont
                font.pixelSize: 22
                font.weight: Font.Bold
            }

            Image {
                anchors.fill: parent
                visible: App.session.avatarSource !== ""
                source: App.session.avatarSource
                fillMode: Image.PreserveAspectCrop
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: App.session.displayName
                color: Theme.onSurface
                font.family: Theme.displayFont
                font.pixelSize: 18
                font.weight: Font.Bold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                text: App.session.email
                color: Theme.onSurfaceVariant
                font.pixelSize: 14
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}
