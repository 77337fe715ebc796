// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A compact question-mark button beside a feature; it opens the help sheet of its topic.
ToolButton {
    id: root

    property int topic: HelpTopic.Wallets

    implicitWidth: 32
    implicitHeight: 32
    padding: 0
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.delay: 400
    ToolTip.text: HelpTopic.tooltip(topic)
    Accessible.name: HelpTopic.tooltip(topic)

    contentItem: Icon {
        name: "help"
        size: 20
        color: Theme.onSurfaceVariant
    }

    background: Rectangle {
        radius: width / 2
        color: root.hovered ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.08) : "transparent"
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    onClicked: Nav.showHelp(topic)
}
