// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Kovani

// The profile photo's actions: a picture from disk (then the crop page), a generated avatar,
// or removing the photo when there is one.
BottomSheet {
    id: root

    ProfilePhoto {
        id: photo
    }

    // Opens the crop page for a picked file; what the file dialog calls, and tests.
    function crop(fileUrl) {
        const page = Nav.push("qrc:/qt/qml/Kovani/features/settings/CropPage.qml", { source: fileUrl })
        if (page)
            page.cropped.connect(bytes => photo.useCropped(bytes))
        return page
    }

    FileDialog {
        id: picker

        title: "Choose a photo"
        nameFilters: ["Images (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.tif *.tiff *.apng)"]
        onAccepted: root.crop(selectedFile)
    }

    AvatarPickerSheet {
        id: avatars

        onChosen: index => photo.usePreset(index)
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        SettingsRow {
            objectName: "photoFromLibrary"
            icon: "photo_library"
            title: "Choose from library"
            chevron: false
            onClicked: {
                root.close()
                picker.open()
            }
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
        }

        SettingsRow {
            objectName: "photoAvatar"
            icon: "face"
            title: "Choose an avatar"
            subtitle: "No photo needed"
            chevron: false
            onClicked: {
                root.close()
                avatars.open()
            }
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
        }

        SettingsRow {
            objectName: "photoRemove"
            visible: App.session.avatarSource !== ""
            icon: "delete"
            title: "Remove photo"
            chevron: false
            onClicked: {
                root.close()
                photo.remove()
            }
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
        }
    }
}
