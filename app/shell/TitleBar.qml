// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The window's own title bar: the brand mark and tagline on a drag area (a double click
// maximises or restores), then the minimise, maximise / restore and close buttons.
Rectangle {
    id: root

    // What the buttons and the drag area act on; follows the window this bar is shown in.
    property alias controls: controls
    property alias maximised: controls.maximised

    implicitHeight: 48
    color: Theme.surface

    WindowControls {
        id: controls

        window: root.Window.window
    }

    Item {
        id: dragArea

        objectName: "titleDragArea"
        anchors { left: parent.left; right: captions.left; top: parent.top; bottom: parent.bottom }

        DragHandler {
            target: null
            onActiveChanged: if (active) controls.startMove()
        }

        TapHandler {
            onDoubleTapped: controls.toggleMaximised()
        }

        Row {
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: "Kovani"

            BrandTile {
                size: 30
                anchors.verticalCenter: parent.verticalCenter
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1

                BrandName {
                    size: 15
                }

                Text {
                    text: "EXPENSE & BUDGET TRACKER"
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 9
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1.3
                }
            }
        }
    }

    Row {
        id: captions

        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }

        CaptionButton {
            objectName: "minimiseButton"
            label: "Minimise"
            kind: "minimise"
            onClicked: controls.minimise()
        }

        CaptionButton {
            objectName: "maximiseButton"
            label: controls.maximiseLabel
            kind: controls.maximised ? "restore" : "maximise"
            onClicked: controls.toggleMaximised()
        }

        CaptionButton {
            objectName: "closeButton"
            label: "Close"
            kind: "close"
            danger: true
            onClicked: controls.close()
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.border
    }
}
