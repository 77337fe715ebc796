// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kovani

// A modal sheet that rises from the bottom of the window on the surface colour, with a drag
// handle; a click on the dimmed page or Escape closes it. At most 640 px wide (or maxWidth), centred.
// Enter in a one-line field of the sheet, or Ctrl+Enter anywhere in it, asks for the sheet's
// main action (submitted).
Popup {
    id: root

    default property alias content: body.data
    // How much of the window's height the sheet may take.
    property real maxHeightRatio: 0.9
    // A sheet with a wide table may take more.
    property real maxWidth: 640

    signal submitted

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? Math.min(parent.width, maxWidth) : maxWidth
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    height: Math.min(implicitHeight, parent ? parent.height * maxHeightRatio : implicitHeight)
    padding: 0
    topPadding: 28
    bottomPadding: 20
    implicitHeight: body.childrenRect.height + topPadding + bottomPadding

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.55 : 0.35)
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -28
            radius: 28
            color: Theme.surface
            border.color: Theme.border
        }

        Rectangle {
            width: 36
            height: 4
            radius: 2
            color: Theme.outline
            opacity: 0.6
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        }
    }

    contentItem: Item {
        id: body

        clip: true
        // What a one-line field leaves: buttons act on Enter themselves, and a note takes it
        // for a new line.
        Keys.onReturnPressed: event => root.submitFromKeys(event)
        Keys.onEnterPressed: event => root.submitFromKeys(event)
    }

    function submitFromKeys(event) {
        if (event.modifiers & ~(Qt.ControlModifier | Qt.KeypadModifier)) {
            event.accepted = false
            return
        }
        root.submitted()
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.opened
        onActivated: root.submitted()
    }

    enter: Transition {
        NumberAnimation {
            property: "y"
            from: root.parent ? root.parent.height : 0
            duration: Theme.reduceMotion ? 0 : 260
            easing.type: Easing.OutCubic
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            to: 0
            duration: Theme.reduceMotion ? 0 : 160
        }
    }
}
