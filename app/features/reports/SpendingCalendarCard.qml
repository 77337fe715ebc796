// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// One month of spending as a heat map: darker days spent more, green dots mark days without
// spending, and a day with transactions opens them.
SurfaceCard {
    id: root

    property alias startDate: calendar.startDate
    readonly property alias model: calendar
    readonly property real cell: Math.floor(grid.width / 7)

    padding: 16
    implicitHeight: column.implicitHeight + 2 * padding

    SpendingCalendarModel {
        id: calendar
    }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            RoundIconButton {
                objectName: "calendarPrevious"
                iconName: "chevron_left"
                tooltip: "Previous month"
                onClicked: calendar.previousMonth()
            }

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                Text {
                    objectName: "calendarTitle"
                    text: calendar.title
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }

                Text {
                    text: calendar.summary
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }

            RoundIconButton {
                objectName: "calendarNext"
                iconName: "chevron_right"
                tooltip: "Next month"
                enabled: calendar.canGoNext
                onClicked: calendar.nextMonth()
            }
        }

        Grid {
            id: grid

            columns: 7
            Layout.fillWidth: true

            Repeater {
                model: ["M", "T", "W", "T", "F", "S", "S"]

                Text {
                    required property string modelData

                    width: root.cell
                    height: 22
                    text: modelData
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
            }

            Repeater {
                model: calendar.leadingBlanks

                Item {
                    width: root.cell
                    height: Math.min(root.cell, 64)
                }
            }

            Repeater {
                model: calendar.days

                AbstractButton {
                    id: dayCell

                    required property var modelData
                    readonly property bool light: modelData.heat > 0.55

                    objectName: "calendarDay" + modelData.day
                    width: root.cell
                    height: Math.min(root.cell, 64)
                    enabled: modelData.tappable
                    focusPolicy: enabled ? Qt.StrongFocus : Qt.NoFocus
                    hoverEnabled: enabled
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.announce
                    onClicked: Nav.openTransactions(modelData.title, modelData.period, "")

                    background: Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: 8
                        color: dayCell.modelData.spent
                               ? Qt.rgba(Theme.expense.r, Theme.expense.g, Theme.expense.b, 0.65 * dayCell.modelData.heat + 0.1)
                               : "transparent"
                        border.width: dayCell.modelData.today ? 2 : 0
                        border.color: Theme.primary
                    }

                    contentItem: Item {
                        Column {
                            anchors.centerIn: parent
                            spacing: 1

                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: dayCell.modelData.day
                                color: dayCell.modelData.future ? Qt.rgba(Theme.onSurfaceVariant.r, Theme.onSurfaceVariant.g, Theme.onSurfaceVariant.b, 0.5)
                                       : dayCell.light ? "white" : Theme.onSurface
                                font.family: Theme.bodyFont
                                font.pixelSize: 13
                                font.weight: dayCell.modelData.today ? Font.Bold : Font.Normal
                            }

                            Text {
                                visible: dayCell.modelData.spent && root.cell >= 40
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: dayCell.modelData.amount
                                color: dayCell.light ? "white" : Theme.onSurfaceVariant
                                font.family: Theme.bodyFont
                                font.pixelSize: 9
                            }

                            Rectangle {
                                visible: !dayCell.modelData.spent && !dayCell.modelData.future
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 5
                                height: 5
                                radius: 2.5
                                color: Theme.income
                            }
                        }
                    }

                    FocusRing {
                        controlRadius: 8
                    }
                }
            }
        }

        RowLayout {
            spacing: 16
            Layout.fillWidth: true

            Row {
                spacing: 6

                Rectangle {
                    width: 8
                    height: 8
                    radius: 4
                    color: Theme.income
                    anchors.verticalCenter: parent.verticalCenter
                }

                Text {
                    text: "No spending"
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 12
                }
            }

            Row {
                spacing: 6

                Rectangle {
                    width: 36
                    height: 10
                    radius: 3
                    anchors.verticalCenter: parent.verticalCenter
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(Theme.expense.r, Theme.expense.g, Theme.expense.b, 0.12) }
                        GradientStop { position: 1; color: Qt.rgba(Theme.expense.r, Theme.expense.g, Theme.expense.b, 0.75) }
                    }
                }

                Text {
                    text: "Less → more spent"
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 12
                }
            }
        }
    }
}
