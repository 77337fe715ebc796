// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// Chooses a period. Set the current selection and offerAllTime, call open(); a tapped preset or
// a saved range emits chosen(selection) and closes the sheet, any other close emits dismissed().
// A cancelled range picker leaves the sheet open.
BottomSheet {
    id: root

    property alias current: sheet.current
    property alias offerAllTime: sheet.offerAllTime
    readonly property PeriodSheetModel model: PeriodSheetModel {
        id: sheet

        onChosen: selection => {
            root.chosen(selection)
            root.close()
        }
        onDismissed: root.dismissed()
    }

    signal chosen(periodSelection selection)
    signal dismissed

    function pickDates() {
        rangePicker.startDate = sheet.pickerStart
        rangePicker.endDate = sheet.pickerEnd
        rangePicker.open()
    }

    onAboutToShow: sheet.begin()
    onClosed: sheet.finish()

    Flickable {
        width: parent.width
        height: Math.min(column.implicitHeight, root.parent ? root.parent.height * root.maxHeightRatio - 48 : column.implicitHeight)
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 0

            Text {
                text: "Time period"
                color: Theme.onSurface
                font.family: Theme.displayFont
                font.pixelSize: 20
                font.weight: Font.Bold
                font.letterSpacing: -0.4
                Layout.leftMargin: 28
                Layout.topMargin: 4
                Layout.bottomMargin: 10
            }

            Repeater {
                model: sheet

                PeriodSheetRow {
                    required property periodSelection selection
                    required title
                    required subtitle
                    required marked

                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    onClicked: sheet.choose(selection)
                }
            }

            Divider {
                Layout.fillWidth: true
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                Layout.topMargin: 8
                Layout.bottomMargin: 8
            }

            PeriodSheetRow {
                objectName: "pickDatesRow"
                title: "Pick dates"
                subtitle: sheet.pickDatesSubtitle
                iconName: "date_range"
                marked: sheet.pickDatesMarked
                leadsOn: true
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                onClicked: root.pickDates()
            }
        }
    }

    DateRangePickerDialog {
        id: rangePicker

        objectName: "periodRangePicker"
        minimumDate: sheet.pickerMinimum
        maximumDate: sheet.pickerMaximum
        onAccepted: (first, last) => sheet.chooseCustom(first, last)
    }
}
