// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A month of days under its title and arrows, drawn from a CalendarMonthModel.
ColumnLayout {
    id: root

    required property CalendarMonthModel model

    spacing: 4

    RowLayout {
        spacing: 0
        Layout.fillWidth: true

        Text {
            objectName: "calendarTitle"
            text: root.model.title
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: Font.Bold
            Layout.fillWidth: true
            Layout.leftMargin: 10
        }

        RoundIconButton {
            objectName: "previousMonth"
            iconName: "chevron_left"
            iconSize: 24
            tooltip: "Previous month"
            enabled: root.model.canGoBack
            onClicked: root.model.previousMonth()
        }

        RoundIconButton {
            objectName: "nextMonth"
            iconName: "chevron_right"
            iconSize: 24
            tooltip: "Next month"
            enabled: root.model.canGoForward
            onClicked: root.model.nextMonth()
        }
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4

        Repeater {
            model: root.model.weekdayLetters

            Text {
                required property string modelData

                width: 44
                height: 32
                text: modelData
                color: Theme.onSurfaceVariant
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.bodyFont
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
        }
    }

    Grid {
        columns: 7
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: root.model

            CalendarDayCell {
                onPicked: (row) => root.model.pickCell(row)
            }
        }
    }
}
