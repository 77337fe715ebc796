// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A figure of a report card: a muted label, a bold value that shrinks to fit, and a caption.
ColumnLayout {
    id: root

    property string label
    property string value
    property string caption

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value + (caption !== "" ? ", " + caption : "")

    Text {
        text: root.label
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 12
        elide: Text.ElideRight
        Layout.fillWidth: true
    }

    Text {
        text: root.value
        color: Theme.onSurface
        font.family: Theme.bodyFont
        font.pixelSize: 18
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
        Layout.fillWidth: true
        Layout.preferredHeight: 24
    }

    Text {
        visible: root.caption !== ""
        text: root.caption
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 11
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
}
