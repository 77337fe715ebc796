// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Two titled groups side by side from 1,000 px of width, the second under the first below.
GridLayout {
    id: root

    property string firstTitle
    property string secondTitle
    property alias first: firstSlot.data
    property alias second: secondSlot.data
    // Side by side, a stretched group grows to the height of a taller neighbour (its item
    // fills the height it is given), so no gap is left under it.
    property bool stretchFirst: false
    property bool stretchSecond: false

    columns: width >= 1000 ? 2 : 1
    columnSpacing: 16
    rowSpacing: 16

    ColumnLayout {
        spacing: 10
        Layout.fillWidth: true
        Layout.fillHeight: root.stretchFirst
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop

        SectionHeader {
            title: root.firstTitle
            Layout.fillWidth: true
        }

        ColumnLayout {
            id: firstSlot

            Layout.fillWidth: true
            Layout.fillHeight: root.stretchFirst
        }
    }

    ColumnLayout {
        spacing: 10
        Layout.fillWidth: true
        Layout.fillHeight: root.stretchSecond
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop

        SectionHeader {
            title: root.secondTitle
            Layout.fillWidth: true
        }

        ColumnLayout {
            id: secondSlot

            Layout.fillWidth: true
            Layout.fillHeight: root.stretchSecond
        }
    }
}
