// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A thin rounded progress bar on a muted track. Its colour follows the unclamped used / limit
// (primary, amber from 75 %, red from 100 %); the fill is clamped to the track and glides to a
// new length over 650 ms.
Rectangle {
    id: root

    property real fraction: 0
    readonly property int tone: ControlRules.budgetTone(fraction)
    readonly property color fillColor: tone === ControlRules.OverLimit ? Theme.expense
                                     : tone === ControlRules.NearLimit ? Theme.warning : Theme.primary

    implicitWidth: 200
    implicitHeight: 8
    radius: height / 2
    color: Theme.surfaceMuted
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(fraction * 100) + "%"

    Rectangle {
        id: fill

        readonly property real share: ControlRules.budgetFill(root.fraction)

        height: parent.height
        radius: parent.radius
        color: root.fillColor
        // A sliver below the bar's height would draw as a dot; show nothing instead.
        width: share > 0 ? Math.max(root.height, root.width * share) : 0

        Behavior on width {
            enabled: !Theme.reduceMotion
            NumberAnimation { duration: 650; easing.type: Easing.OutCubic }
        }
    }
}
