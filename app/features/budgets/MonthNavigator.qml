// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Steps the budgets page a month back or forward, without limit, and back to this month.
RowLayout {
    id: root

    required property BudgetsMonthModel model

    spacing: 8

    RoundIconButton {
        objectName: "previousMonth"
        iconName: "chevron_left"
        tooltip: "Previous month"
        focusPolicy: Qt.StrongFocus
        onClicked: root.model.previousMonth()
    }

    ColumnLayout {
        spacing: 0
        Layout.fillWidth: true

        Text {
            objectName: "monthTitle"
            text: root.model.monthTitle
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 20
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }

        TextButton {
            objectName: "backToThisMonth"
            visible: !root.model.isCurrentMonth
            text: "Back to this month"
            implicitHeight: 30
            font.pixelSize: 13
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.model.backToThisMonth()
        }
    }

    RoundIconButton {
        objectName: "nextMonth"
        iconName: "chevron_right"
        tooltip: "Next month"
        focusPolicy: Qt.StrongFocus
        onClicked: root.model.nextMonth()
    }
}
