// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// "Crop photo": the picked picture in a square with the circle it will be shown in; drag to
// move, wheel, pinch or the slider to zoom, rotate a quarter turn. "Use photo" hands the
// 512 × 512 JPEG to cropped() and leaves the page; the close button leaves without one.
Rectangle {
    id: root

    objectName: "cropPage"
    property alias source: cropper.source
    property bool saving: false

    signal cropped(var bytes)

    color: "black"

    function usePhoto() {
        if (!cropper.decoded || saving)
            return
        saving = true
        const bytes = cropper.save()
        if (bytes.byteLength === 0) {
            saving = false
            App.toasts.show("Could not prepare that photo.", ToastCenter.Error)
            return
        }
        root.cropped(bytes)
        Nav.pop()
    }

    Keys.onEscapePressed: if (!saving) Nav.pop()
    Component.onCompleted: if (cropper.decodeFailed) App.toasts.show("Could not prepare that photo.", ToastCenter.Error)

    RowLayout {
        id: bar

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        height: 56
        spacing: 8

        RoundIconButton {
            objectName: "cropCancel"
            iconName: "close"
            ink: "white"
            tooltip: "Cancel"
            enabled: !root.saving
            onClicked: Nav.pop()
        }

        Text {
            text: "Crop photo"
            color: "white"
            font.family: Theme.displayFont
            font.pixelSize: 20
            font.weight: Font.Bold
            Layout.fillWidth: true
        }

        TextButton {
            objectName: "usePhotoButton"
            text: root.saving ? "" : "Use photo"
            ink: "white"
            enabled: cropper.decoded && !root.saving
            onClicked: root.usePhoto()

            BusyIndicator {
                objectName: "usePhotoBusy"
                anchors.centerIn: parent
                width: 22
                height: 22
                running: root.saving
                visible: root.saving
            }
        }
    }

    Text {
        objectName: "cropFailed"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: cropper.decodeFailed
        text: "That file could not be read as a picture."
        color: "white"
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    Item {
        id: body

        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: controls.top }

        AvatarCropper {
            id: cropper

            objectName: "avatarCropper"
            anchors.centerIn: parent
            width: Math.max(0, Math.min(body.width, body.height) - 24)
            height: width
            visible: decoded

            WheelHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => cropper.wheel(event.angleDelta.y)
            }

            DragHandler {
                target: null
                onActiveChanged: if (active) cropper.beginGesture()
                // The handler's translation is a vector; the cropper takes a point.
                onTranslationChanged: if (active) cropper.updateGesture(1, Qt.point(translation.x, translation.y))
            }

            PinchHandler {
                target: null
                onActiveChanged: if (active) cropper.beginGesture()
                onActiveScaleChanged: if (active) cropper.updateGesture(activeScale, Qt.point(centroid.position.x - centroid.pressPosition.x,
                                                                                             centroid.position.y - centroid.pressPosition.y))
            }
        }
    }

    ColumnLayout {
        id: controls

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        visible: cropper.decoded
        spacing: 6

        RowLayout {
            spacing: 12
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 520
            Layout.fillWidth: true

            RoundIconButton {
                objectName: "cropRotate"
                iconName: "rotate_90_degrees_cw"
                ink: "white"
                tooltip: "Rotate"
                enabled: !root.saving
                onClicked: cropper.rotate()
            }

            Icon {
                name: "photo_size_select_small"
                size: 18
                color: "white"
            }

            Slider {
                objectName: "cropZoom"
                from: 1
                to: 6
                value: cropper.zoom
                onMoved: cropper.zoom = value
                Layout.fillWidth: true
            }

            Icon {
                name: "photo_size_select_large"
                size: 24
                color: "white"
            }
        }

        Text {
            text: "Drag to move, pinch or use the slider to zoom"
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 13
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
