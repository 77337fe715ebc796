// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A full page pushed above the main window: the page colour, a back button with the title, and
// a scrolling column centred at the top, at most `maxContentWidth` wide. Back pops the page.
Rectangle {
    id: root

    property string title
    property real maxContentWidth: 680
    default property alias content: column.data
    readonly property real contentWidth: column.width

    color: Theme.background
    // Takes the keyboard whenever it is the top page, so Escape leaves it.
    focus: true
    StackView.onActivated: forceActiveFocus()

    PageHeader {
        id: header

        title: root.title
        x: column.x - 8
        width: column.width + 8
        anchors { top: parent.top; topMargin: 16 }
        onBack: Nav.pop()
    }

    Flickable {
        id: flick

        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 8 }
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {}

        FollowFocus {
            flickable: flick
        }

        Column {
            id: column

            width: Math.min(root.maxContentWidth, flick.width - 48)
            x: (flick.width - width) / 2
            y: 8
            spacing: 14
        }
    }

    Keys.onEscapePressed: Nav.pop()
}
