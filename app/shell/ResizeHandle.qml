// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A strip or corner of the frameless window that hands a drag to the window system to resize.
MouseArea {
    id: root

    // A combination of Qt.LeftEdge, Qt.TopEdge, Qt.RightEdge and Qt.BottomEdge.
    property int edges
    property var controls

    hoverEnabled: true
    cursorShape: edges === Qt.LeftEdge || edges === Qt.RightEdge ? Qt.SizeHorCursor
               : edges === Qt.TopEdge || edges === Qt.BottomEdge ? Qt.SizeVerCursor
               : edges === (Qt.LeftEdge | Qt.TopEdge) || edges === (Qt.RightEdge | Qt.BottomEdge) ? Qt.SizeFDiagCursor
               : Qt.SizeBDiagCursor
    Accessible.ignored: true
    onPressed: controls.startResize(edges)
}
