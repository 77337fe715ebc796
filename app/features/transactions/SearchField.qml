// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The search box. Typing reaches the list after a short pause so that a fast typist never
// waits for a pass per key; clearing is immediate.
FilledTextField {
    id: root

    required property TransactionsModel model

    objectName: "searchField"
    label: "Search merchant, note or category"
    leadingIcon: "search"
    onTextChanged: pause.restart()

    trailing: AbstractButton {
        id: clear

        objectName: "clearSearch"
        visible: root.text !== ""
        implicitWidth: 40
        implicitHeight: 40
        hoverEnabled: true
        Accessible.name: "Clear search"
        ToolTip.visible: hovered
        ToolTip.text: "Clear search"
        onClicked: {
            root.text = ""
            pause.stop()
            root.model.query = ""
        }

        background: Rectangle {
            radius: 20
            color: clear.hovered ? Theme.surfaceContainerHighest : "transparent"
        }

        contentItem: Icon {
            name: "close"
            size: 20
            color: Theme.onSurfaceVariant
        }
    }

    Timer {
        id: pause

        interval: 150
        onTriggered: root.model.query = root.text
    }

    // "Clear filters" empties the query from the model's side.
    Connections {
        target: root.model

        function onFilterChanged() {
            if (!pause.running && root.model.query !== root.text)
                root.text = root.model.query
        }
    }
}
