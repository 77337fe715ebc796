// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Who is signed in: the photo (or initials) with a camera badge that changes it, the name and
// the e-mail address, and a pencil that edits the name.
Rectangle {
    id: root

    signal changePhoto
    signal editName

    implicitHeight: 96
    radius: 20
    color: Theme.surface
    border.color: Theme.border

    RowLayout {
        anchors { fill: parent; margins: 18 }
        spacing: 16

        Item {
            implicitWidth: 64
            implicitHeight: 60

            UserAvatar {
                radius: 30
            }

            RoundIconButton {
                objectName: "changePhotoButton"
                width: 28
                height: 28
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: -2; bottomMargin: -4 }
                iconName: "photo_camera"
                iconSize: 16
                ink: Theme.onPrimary
                tooltip: "Change profile photo"
                background: Rectangle {
                    radius: 14
                    color: Theme.primary
                    border.color: Theme.surface
                    border.width: 2
                }
                onClicked: root.changePhoto()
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

        RoundIconButton {
            objectName: "editNameButton"
            iconName: "edit"
            tooltip: "Edit name"
            onClicked: root.editName()
        }
    }
}
