// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The frame of the sign-in screens. From 900 px wide: the brand panel on the left and the form
// on the right (11 : 9). Narrower: one scrolling column with the brand header on top. Either
// way the body sits on a card at most 420 px wide, above "Need help?" and the maker's footer.
Item {
    id: root

    property string title
    property string subtitle
    property bool showBack: false
    // The card's content, top to bottom.
    default property alias body: bodyColumn.data

    // The field a person types into first; it takes the keyboard when the screen comes up, so
    // typing (or Enter on a code filled in for them) works without a click.
    property Item initialFocus

    readonly property bool twoPane: width >= 900
    readonly property real headerHeight: (Window.height > 0 ? Window.height : height) < 720 ? 168 : 214

    function takeInitialFocus() {
        if (initialFocus)
            initialFocus.forceActiveFocus()
    }

    Component.onCompleted: takeInitialFocus()
    StackView.onActivated: takeInitialFocus()

    // Leaves the screen, as the system's back action would.
    function leave() {
        Nav.pop()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // One card for both arrangements, so fields keep their text and focus when the window
    // crosses the threshold.
    SurfaceCard {
        id: card

        parent: root.twoPane ? wideSlot : narrowSlot
        width: parent.width
        padding: 28
        radius: 24

        Column {
            id: bodyColumn

            width: card.width - 2 * card.padding
            spacing: 16
        }
    }

    Item {
        objectName: "twoPane"
        anchors.fill: parent
        visible: root.twoPane

        AuthBrandPanel {
            id: panel

            objectName: "brandPanel"
            width: Math.round(parent.width * 11 / 20)
            height: parent.height
            title: root.title
            subtitle: root.subtitle
        }

        Flickable {
            id: wideScroll

            anchors { left: panel.right; right: parent.right; top: parent.top; bottom: parent.bottom }
            contentHeight: Math.max(height, wideColumn.height + 64)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: wideColumn

                width: Math.min(420, wideScroll.width - 64)
                x: (wideScroll.width - width) / 2
                y: Math.max(32, (wideScroll.height - height) / 2)
                spacing: 16

                TextButton {
                    visible: root.showBack
                    leftPadding: 4
                    text: "Back"
                    iconName: "arrow_back"
                    onClicked: root.leave()
                }

                Item {
                    id: wideSlot

                    width: parent.width
                    height: card.parent === this ? card.height : 0
                }

                AuthHelpFooter {
                    width: parent.width
                }
            }
        }
    }

    Flickable {
        id: narrowScroll

        objectName: "stacked"
        anchors.fill: parent
        visible: !root.twoPane
        contentHeight: narrowColumn.height + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: narrowColumn

            width: narrowScroll.width
            spacing: 20

            AuthHeader {
                objectName: "authHeader"
                width: parent.width
                height: root.headerHeight
                columnWidth: Math.min(420, parent.width - 32)
                title: root.title
                subtitle: root.subtitle
                showBack: root.showBack
                onBack: root.leave()
            }

            Item {
                id: narrowSlot

                width: Math.min(420, parent.width - 32)
                height: card.parent === this ? card.height : 0
                anchors.horizontalCenter: parent.horizontalCenter
            }

            AuthHelpFooter {
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
