// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The exchange rate asked for when a wallet changes currency, with what it will do.
ColumnLayout {
    id: root

    property alias text: field.text
    property alias label: field.label
    property alias errorText: field.errorText
    property string helper

    spacing: 6

    FilledTextField {
        id: field

        objectName: "rateField"
        leadingIcon: "currency_exchange"
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        Layout.fillWidth: true
    }

    Text {
        text: root.helper
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 12
        lineHeight: 1.25
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        Layout.fillWidth: true
        Layout.leftMargin: 14
        Layout.rightMargin: 14
    }
}
