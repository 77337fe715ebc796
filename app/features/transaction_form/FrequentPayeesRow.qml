// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// "Frequent": one chip per payee, scrolling sideways when they do not fit.
ColumnLayout {
    id: root

    required property TransactionFormModel form

    visible: form.frequent.length > 0
    spacing: 8

    FormCaption {
        text: "Frequent"
    }

    ListView {
        Layout.fillWidth: true
        implicitHeight: 36
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.form.frequent

        delegate: FilterChip {
            required property var modelData
            required property int index

            label: modelData.merchant
            iconName: modelData.icon
            iconColor: modelData.color
            focusPolicy: Qt.TabFocus
            onClicked: root.form.chooseFrequent(index)
        }
    }
}
