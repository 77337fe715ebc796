// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The program's own title bar (the system's is hidden) above whatever page is shown.
Item {
    id: root

    default property alias content: page.data

    TitleBar {
        id: titleBar

        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    Item {
        id: page

        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom }
        clip: true
    }
}
