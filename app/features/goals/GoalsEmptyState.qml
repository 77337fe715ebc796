// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A flag in a soft circle over a heading and a line of text; the card and the page without goals.
ColumnLayout {
    id: root

    property string heading
    property string line
    property bool centred: false

    spacing: 10

    ToneCircle {
        icon: "flag"
        size: 52
        Layout.alignment: root.centred ? Qt.AlignHCenter : Qt.AlignLeft
    }

    Text {
        visible: root.heading !== ""
        text: root.heading
        color: Theme.onSurface
        font.family: Theme.displayFont
        font.pixelSize: 20
        font.weight: Font.Bold
        Layout.alignment: root.centred ? Qt.AlignHCenter : Qt.AlignLeft
    }

    Text {
        text: root.line
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 14
        wrapMode: Text.Wrap
        horizontalAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
        Layout.fillWidth: true
    }
}
