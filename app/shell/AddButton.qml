// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The round add button: brand gradient, gold ring, white plus. Shrinks a little while pressed.
AbstractButton {
    id: root

    property real size: 52

    implicitWidth: size
    implicitHeight: size
    padding: 0
    hoverEnabled: true
    scale: pressed && !Theme.reduceMotion ? 0.9 : 1
    Accessible.role: Accessible.Button
    Accessible.name: "Add transaction"
    ToolTip.visible: hovered && visible
    ToolTip.delay: 400
    ToolTip.text: "Add transaction · " + Shortcuts.newExpense + " expense, " + Shortcuts.newIncome + " income"

    FocusRing {
        controlRadius: root.size / 2
    }

    Behavior on scale {
        enabled: !Theme.reduceMotion
        NumberAnimation { duration: 110; easing.type: Easing.OutQuad }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: width / 2
        color: Theme.accent

        Rectangle {
            anchors { fill: parent; margins: 3 }
            radius: width / 2
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: Qt.lighter(Theme.brand, root.hovered ? 1.12 : 1.0) }
                GradientStop { position: 1; color: Theme.brandDeep }
            }
        }
    }

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: "add"
            size: root.size * 0.54
            color: "white"
        }
    }
}
