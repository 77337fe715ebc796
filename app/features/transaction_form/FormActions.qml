// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// Save, and for an existing transaction "Add again" and "Delete transaction".
ColumnLayout {
    id: root

    required property TransactionFormModel form

    signal saveRequested
    signal addAgainRequested
    signal deleteRequested

    spacing: 8

    FilledButton {
        objectName: "saveButton"
        text: root.form.saveLabel
        implicitHeight: 52
        Layout.fillWidth: true
        Layout.topMargin: 4
        onClicked: root.saveRequested()
    }

    RowLayout {
        visible: root.form.editing
        spacing: 8
        Layout.fillWidth: true

        OutlinedButton {
            text: "Add again"
            iconName: "replay"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: root.addAgainRequested()
        }

        TextButton {
            text: "Delete transaction"
            iconName: "delete"
            ink: Theme.error
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: root.deleteRequested()
        }
    }
}
