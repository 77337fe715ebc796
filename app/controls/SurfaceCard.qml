// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A flat card on the surface colour with a thin border. With `tappable` the whole card
// answers clicks, takes Tab focus (a primary ring shows it) and Enter or Space.
Rectangle {
    id: root

    default property alias content: inner.data
    property real padding: 16
    property bool tappable: false

    signal clicked

    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding
    radius: 20
    color: Theme.surface
    border.color: activeFocus ? Theme.primary : Theme.border
    border.width: activeFocus ? 2 : 1
    activeFocusOnTab: tappable
    Accessible.role: tappable ? Accessible.Button : Accessible.Pane
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    Item {
        id: inner

        anchors.fill: parent
        anchors.margins: root.padding
    }

    MouseArea {
        anchors.fill: parent
        visible: root.tappable
        cursorShape: root.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked()
    }
}
