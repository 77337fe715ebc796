// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Shows a period selection and changes it through the period sheet (with "All time" when asked). A
// choice updates the control and emits chosen(selection); dismissing the sheet changes nothing.
Rectangle {
    id: root

    property periodSelection selection
    // Whether the sheet offers "All time" among the presets.
    property bool offerAllTime: false
    // Read as the selection changes, so a preset's dates are those of "now" at that moment.
    readonly property string dates: selection.dates(App.now())

    signal chosen(periodSelection selection)

    function openSheet() {
        sheet.current = root.selection
        sheet.open()
    }

    implicitWidth: 280
    implicitHeight: 68
    radius: 18
    color: Theme.surface
    border.color: Theme.border
    border.width: 1
    Accessible.role: Accessible.Button
    Accessible.name: selection.label + ", " + dates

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
                text: root.selection.label
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                objectName: "periodSelectorDates"
                text: root.dates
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
        offerAllTime: root.offerAllTime
        onChosen: selection => {
            root.selection = selection
            root.chosen(selection)
        }
    }
}
