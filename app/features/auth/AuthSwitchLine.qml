// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A question and the text button that answers it ("New to Kovani?" "Create account"), centred.
Row {
    id: root

    property string question
    property string action

    signal triggered

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    spacing: 0

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.question
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 14
    }

    TextButton {
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 6
        rightPadding: 6
        text: root.action
        enabled: root.enabled
        onClicked: root.triggered()
    }
}
