// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The entries of a drop-down list (a DropDownPopup's content). It has the keyboard while the
// list is open: Up and Down move through the entries, Home and End to the first and the last,
// Enter, Return or Space presses the current one (its delegate's clicked()). The current
// entry is marked while the list has the keyboard, so the mark never shows after a click.
ListView {
    id: root

    clip: true
    focus: true
    keyNavigationEnabled: true
    highlightMoveDuration: 0
    highlightFollowsCurrentItem: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    // Starts the keyboard at an entry (the chosen one), in view.
    function startAt(index) {
        currentIndex = Math.max(0, Math.min(index, count - 1))
        positionViewAtIndex(currentIndex, ListView.Contain)
    }

    Keys.onPressed: event => {
        if (count === 0)
            return
        switch (event.key) {
        case Qt.Key_Home:
            startAt(0)
            break
        case Qt.Key_End:
            startAt(count - 1)
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            if (currentItem)
                currentItem.clicked()
            break
        default:
            return
        }
        event.accepted = true
    }

    highlight: Rectangle {
        radius: 8
        visible: root.activeFocus
        color: Theme.surfaceContainerHighest
        border.color: Theme.primary
        border.width: 2
    }
}
