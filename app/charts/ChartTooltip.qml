// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A small read-out bubble for a chart: its lines (the first as a caption, the rest bold) on the
// inverse surface, above the point it reads (below it when there is no room above), kept inside
// its parent. Place it in the chart and point it with the chart's anchorOf().
Rectangle {
    id: root

    // Where it points, in the parent's coordinates.
    property point anchor
    // Nothing to say hides the bubble.
    property var lines: []

    readonly property real gap: 8

    visible: lines.length > 0
    z: 10
    width: column.implicitWidth + 20
    height: column.implicitHeight + 12
    radius: 10
    color: Theme.inverseSurface
    x: parent ? Math.max(0, Math.min(anchor.x - width / 2, parent.width - width)) : 0
    y: anchor.y - height - gap >= 0 ? anchor.y - height - gap : Math.min(anchor.y + gap, parent ? parent.height - height : 0)
    Accessible.role: Accessible.ToolTip
    Accessible.name: lines.join(", ")

    Column {
        id: column

        anchors.centerIn: parent
        spacing: 1

        Repeater {
            model: root.lines

            Text {
                required property string modelData
                required property int index

                anchors.horizontalCenter: parent.horizontalCenter
                text: modelData
                color: index === 0 && root.lines.length > 1 ? Qt.rgba(Theme.onInverseSurface.r, Theme.onInverseSurface.g,
                                                                     Theme.onInverseSurface.b, 0.75)
                                                            : Theme.onInverseSurface
                font.family: Theme.bodyFont
                font.pixelSize: 12
                font.weight: index === 0 && root.lines.length > 1 ? Font.Medium : Font.Bold
            }
        }
    }
}
