// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// A tappable total: an optional category icon, a title and amount, a subtitle, an optional
// mini stack of its categories, and a chevron.
AbstractButton {
    id: root

    property string title
    property string subtitle
    property string amount
    property string iconName
    property color iconColor: Theme.primary
    property var stackAmounts: []
    property var stackColors: []
    property real stackFraction: 0
    property bool showStack: true

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    implicitHeight: content.implicitHeight + 20
    Accessible.role: Accessible.Button
    Accessible.name: title + ", " + amount + ", " + subtitle

    background: Rectangle {
        radius: 12
        color: root.hovered ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.04) : "transparent"
    }

    FocusRing {
        controlRadius: 12
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: RowLayout {
        id: content

        spacing: 12

        Rectangle {
            visible: root.iconName !== ""
            implicitWidth: 36
            implicitHeight: 36
            radius: 18
            color: Qt.rgba(root.iconColor.r, root.iconColor.g, root.iconColor.b, 0.15)
            Layout.alignment: Qt.AlignTop

            Icon {
                anchors.centerIn: parent
                name: root.iconName
                size: 20
                color: root.iconColor
            }
        }

        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                Text {
                    text: root.title
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }

                Text {
                    text: root.amount
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }
            }

            Text {
                text: root.subtitle
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }

            MiniStack {
                visible: root.showStack
                amounts: root.stackAmounts
                colors: root.stackColors
                fraction: root.stackFraction
                Layout.fillWidth: true
                Layout.preferredHeight: 6
                Layout.topMargin: 3
            }
        }

        Icon {
            name: "chevron_right"
            size: 20
            color: Theme.onSurfaceVariant
        }
    }
}
