// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A tall sheet explaining one topic, with a way on to the full Help page.
BottomSheet {
    id: root

    property int topic: HelpTopic.Wallets
    // The space the text may take before it scrolls.
    readonly property real roomForText: (parent ? parent.height * maxHeightRatio : 600) - topPadding - bottomPadding

    maxHeightRatio: 0.92

    Flickable {
        width: parent.width
        height: Math.min(column.implicitHeight, root.roomForText)
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column

            x: 28
            width: parent.width - 56
            spacing: 16

            RowLayout {
                spacing: 12
                Layout.topMargin: 4

                ToneCircle {
                    icon: "lightbulb"
                    filled: true
                    tone: Theme.accent
                    size: 44
                }

                Text {
                    text: HelpTopic.title(root.topic)
                    color: Theme.onSurface
                    font.family: Theme.displayFont
                    font.pixelSize: 22
                    font.weight: Font.Bold
                    font.letterSpacing: -0.2
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            Text {
                text: HelpTopic.body(root.topic)
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 16
                lineHeight: 1.45
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            TextButton {
                text: "More help"
                iconName: "help"
                leftPadding: 8
                Layout.leftMargin: -8
                onClicked: {
                    root.close()
                    Nav.push(Qt.resolvedUrl("HelpPage.qml"))
                }
            }
        }
    }
}
