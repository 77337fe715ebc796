// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// One day of the month grid: today outlined, chosen days filled, the days of a range tinted
// on a band that joins its two ends, days outside the limits faded.
Item {
    id: root

    required property int index
    required property int day
    required property bool inMonth
    required property bool isToday
    required property bool selectable
    required property bool selected
    required property bool inRange
    required property bool rangeStart
    required property bool rangeEnd

    signal picked(int row)

    implicitWidth: 44
    implicitHeight: 44
    // Hidden, not invisible: the grid keeps the place of days outside the month.
    opacity: inMonth ? 1 : 0

    Rectangle {
        visible: root.inRange || root.rangeStart || root.rangeEnd
        color: Theme.primaryContainer
        y: 2
        height: parent.height - 4
        x: root.rangeStart ? parent.width / 2 : 0
        width: root.rangeStart || root.rangeEnd ? parent.width / 2 : parent.width
    }

    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: root.selected ? Theme.primary
                             : (area.containsMouse && root.selectable ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.08)
                                                                 : "transparent")
        border.width: root.isToday && !root.selected ? 1.5 : 0
        border.color: Theme.primary
    }

    Text {
        anchors.centerIn: parent
        text: root.day
        color: root.selected ? Theme.onPrimary
                             : root.inRange ? Theme.onPrimaryContainer : (root.isToday ? Theme.primary : Theme.onSurface)
        opacity: root.selectable ? 1 : 0.35
        font.family: Theme.bodyFont
        font.pixelSize: 14
        font.weight: root.selected || root.isToday ? Font.Bold : Font.Medium
    }

    // A mouse area rather than a tap handler: it keeps the tap from the sheet beneath a picker.
    MouseArea {
        id: area

        anchors.fill: parent
        enabled: root.selectable && root.inMonth
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.picked(root.index)
    }
}
