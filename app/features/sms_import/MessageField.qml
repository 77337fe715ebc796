// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The multi-line field for pasted messages: three lines tall, growing to six, then scrolling.
Rectangle {
    id: root

    property alias text: area.text
    property alias area: area
    property string placeholder

    readonly property real lineHeight: fontMetrics.lineSpacing

    implicitHeight: Math.max(3, Math.min(6, area.lineCount)) * lineHeight + 28
    radius: 14
    color: Theme.surfaceMuted
    border.width: area.activeFocus ? 1.5 : 0
    border.color: Theme.primary

    FontMetrics {
        id: fontMetrics

        font: area.font
    }

    ScrollView {
        anchors.fill: parent
        anchors.margins: 2

        FormTextArea {
            id: area

            objectName: "messageField"
            leftPadding: 14
            rightPadding: 14
            topPadding: 12
            bottomPadding: 12
            placeholderText: root.placeholder
            placeholderTextColor: Theme.onSurfaceVariant
            font.pixelSize: 14
            Accessible.name: "Message"
        }
    }
}
