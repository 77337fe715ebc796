// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The program's own title bar (the system's is hidden) above whatever page is shown, and the
// grips that let the frameless window be resized.
Item {
    id: root

    default property alias content: page.data
    property alias titleBar: titleBar

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    Item {
        id: page

        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom }
        clip: true
    }

    ResizeHandles {
        anchors.fill: parent
        controls: titleBar.controls
        z: 10
    }
}
