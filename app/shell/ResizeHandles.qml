// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Thin grips along the edges and at the corners of the frameless window; off while maximised.
Item {
    id: root

    property var controls
    readonly property int edge: 5
    readonly property int corner: 12

    visible: controls !== null && !controls.maximised

    ResizeHandle {
        controls: root.controls
        edges: Qt.LeftEdge
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; topMargin: root.corner; bottomMargin: root.corner }
        width: root.edge
    }

    ResizeHandle {
        controls: root.controls
        edges: Qt.RightEdge
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: root.corner; bottomMargin: root.corner }
        width: root.edge
    }

    ResizeHandle {
        controls: root.controls
        edges: Qt.TopEdge
        anchors { top: parent.top; left: parent.left; right: parent.right; leftMargin: root.corner; rightMargin: root.corner }
        height: root.edge
    }

    ResizeHandle {
        controls: root.controls
        edges: Qt.BottomEdge
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; leftMargin: root.corner; rightMargin: root.corner }
        height: root.edge
    }

    Repeater {
        model: [Qt.LeftEdge | Qt.TopEdge, Qt.RightEdge | Qt.TopEdge, Qt.LeftEdge | Qt.BottomEdge, Qt.RightEdge | Qt.BottomEdge]

        ResizeHandle {
            required property int modelData

            controls: root.controls
            edges: modelData
            width: root.corner
            height: root.corner
            x: (modelData & Qt.RightEdge) ? root.width - width : 0
            y: (modelData & Qt.BottomEdge) ? root.height - height : 0
        }
    }
}
