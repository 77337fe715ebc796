// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Keeps the keyboard in sight: when focus moves to an item of `flickable` that lies outside its
// view (Tab through a long page), scrolls just enough to show it.
Item {
    id: root

    property Flickable flickable
    // Space kept between the item and the view's edge.
    property real margin: 16

    function reveal(item) {
        const f = root.flickable
        if (!f || !item || !f.visible)
            return
        let inside = false
        for (let p = item.parent; p; p = p.parent) {
            if (p === f.contentItem) {
                inside = true
                break
            }
        }
        if (!inside)
            return
        const top = item.mapToItem(f.contentItem, 0, 0).y
        f.contentY = ControlRules.revealContentY(f.contentY, f.height, f.contentHeight, top, top + item.height, root.margin)
    }

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            root.reveal(root.Window.window.activeFocusItem)
        }
    }
}
