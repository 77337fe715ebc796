// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Shows a period (period, start, end) and changes it through the period sheet, without
// "All time". A choice updates the control and emits selectionChanged(period, start, end);
// dismissing the sheet changes nothing.
Rectangle {
    id: root

    property alias period: choice.period
    property alias start: choice.start
    property alias end: choice.end
    readonly property PeriodChoice choice: PeriodChoice {
        id: choice
    }

    signal selectionChanged(int period, date start, date end)

    function openSheet() {
        sheet.current.apply(choice.period, choice.start, choice.end)
        sheet.open()
    }

    implicitWidth: 280
    implicitHeight: 68
    radius: 18
    color: Theme.surface
    border.color: Theme.border
    border.width: 1
    Accessible.role: Accessible.Button
    Accessible.name: choice.title + ", " + choice.subtitle

    Rectangle {
        id: ink

        anchors.fill: parent
        radius: parent.radius
        color: Theme.onSurface
        opacity: area.pressed ? 0.08 : (area.containsMouse ? 0.03 : 0)

        Behavior on opacity {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 12
            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, Theme.dark ? 0.18 : 0.1)

            Icon {
                anchors.centerIn: parent
                name: "calendar_month"
                size: 22
                color: Theme.primary
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                objectName: "periodSelectorTitle"
                text: choice.title
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                objectName: "periodSelectorDates"
                text: choice.subtitle
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        Icon {
            name: "expand_more"
            size: 24
            color: Theme.onSurfaceVariant
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.openSheet()
    }

    PeriodSheet {
        id: sheet

        objectName: "periodSelectorSheet"
        offerAllTime: false
        onChosen: (period, start, end) => {
            choice.apply(period, start, end)
            root.selectionChanged(period, start, end)
        }
    }
}
