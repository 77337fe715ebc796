// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The top of the stacked sign-in frame: the brand backdrop with its curved lower edge, the back
// arrow (or a small gap) beside the brand block, the artwork, and the screen's title.
Item {
    id: root

    property string title
    property string subtitle
    property bool showBack: false
    // The width of the column the content lines up with.
    property real columnWidth: 420

    signal back

    AuthBackdrop {
        anchors.fill: parent
        startColor: Theme.brand
        endColor: Theme.brandDeep
        glowColor: Theme.accent
        curveDepth: 22
        phase: artwork.phase
        Accessible.ignored: true
    }

    Item {
        id: column

        width: root.columnWidth
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter

        FloatingArtwork {
            id: artwork

            anchors { right: parent.right; top: parent.top; bottom: heading.top; topMargin: 6; bottomMargin: 2 }
            width: Math.min(parent.width * 0.42, 190)
            opacity: 0.95
        }

        Row {
            id: top

            anchors { left: parent.left; top: parent.top; topMargin: root.height < 200 ? 10 : 16 }
            spacing: 4

            RoundIconButton {
                visible: root.showBack
                focusPolicy: Qt.TabFocus
                anchors.verticalCenter: parent.verticalCenter
                iconName: "arrow_back"
                tooltip: "Back"
                ink: "white"
                onClicked: root.back()
            }

            Item {
                visible: !root.showBack
                width: 4
                height: 1
            }

            AuthBrandBlock {
                anchors.verticalCenter: parent.verticalCenter
                markSize: root.height < 200 ? 30 : 36
                nameSize: root.height < 200 ? 18 : 20
            }
        }

        Column {
            id: heading

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.height < 200 ? 26 : 36 }
            spacing: 4

            Text {
                width: parent.width
                text: root.title
                color: "white"
                font.family: Theme.displayFont
                font.pixelSize: root.height < 200 ? 22 : 26
                font.weight: Font.Bold
                font.letterSpacing: -0.5
                elide: Text.ElideRight
            }

            Text {
                width: parent.width
                text: root.subtitle
                color: Qt.rgba(1, 1, 1, 0.8)
                font.family: Theme.bodyFont
                font.pixelSize: 13
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
