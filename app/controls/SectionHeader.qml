// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A section's title taking the free width, and an optional control (often "See all") on the right.
RowLayout {
    id: root

    property string title
    // Items placed at the right end.
    default property alias trailing: trailingSlot.data

    spacing: 8

    Text {
        text: root.title
        color: Theme.onSurface
        font.family: Theme.bodyFont
        font.pixelSize: 16
        font.weight: Font.Bold
        elide: Text.ElideRight
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    RowLayout {
        id: trailingSlot

        spacing: 4
        Layout.alignment: Qt.AlignVCenter
    }
}
