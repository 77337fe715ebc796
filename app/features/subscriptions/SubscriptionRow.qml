// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// One recurring charge: its name, rhythm, when it is due and whether its price moved, what it
// costs (and a month's share when not monthly), and a menu to say it is not a subscription.
Item {
    id: root

    // The row's model data: name, periodLabel, dueText, dueSoon, changeText, priceUp, amount, monthly.
    required property var subscription
    property bool firstRow: false

    signal notASubscription

    implicitHeight: 68

    Divider {
        visible: !root.firstRow
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 12; rightMargin: 12 }
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 12; rightMargin: 4 }
        spacing: 12

        ToneCircle {
            icon: "autorenew"
            tone: Theme.primary
            size: 40
        }

        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true

            Text {
                text: root.subscription.name
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }

            // Rich text, so that the due text and a price change can carry their own colours.
            Text {
                objectName: "subscriptionDetail"
                text: root.detailHtml()
                textFormat: Text.StyledText
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.alignment: Qt.AlignVCenter

            Text {
                text: root.subscription.amount
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.Bold
                Layout.alignment: Qt.AlignRight
            }

            Text {
                visible: root.subscription.monthly !== ""
                text: root.subscription.monthly
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 11
                Layout.alignment: Qt.AlignRight
            }
        }

        RoundIconButton {
            id: more

            objectName: "subscriptionMore"
            iconName: "more_vert"
            tooltip: "More"
            onClicked: menu.open()

            Menu {
                id: menu

                y: more.height
                x: more.width - width
                // The keyboard goes back to the button, so that Escape then leaves the page.
                onClosed: more.forceActiveFocus()

                background: Rectangle {
                    implicitWidth: 200
                    radius: 12
                    color: Theme.surfaceContainerHigh
                    border.color: Theme.outlineVariant
                    border.width: 1
                }

                MenuItem {
                    id: notOne

                    objectName: "notASubscription"
                    text: "Not a subscription"
                    onTriggered: root.notASubscription()
                    contentItem: Text {
                        text: notOne.text
                        color: Theme.onSurface
                        font.family: Theme.bodyFont
                        font.pixelSize: 14
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 8
                        color: notOne.highlighted ? Theme.surfaceContainerHighest : "transparent"
                        border.width: notOne.visualFocus ? 2 : 0
                        border.color: Theme.primary
                    }
                }
            }
        }
    }

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    function detailHtml() {
        const s = root.subscription
        let due = escaped(s.dueText)
        if (s.dueSoon)
            due = "<b><font color=\"" + Theme.warning + "\">" + due + "</font></b>"
        let text = escaped(s.periodLabel) + " · " + due
        if (s.changeText !== "")
            text += " · <b><font color=\"" + (s.priceUp ? Theme.expense : Theme.income) + "\">" + escaped(s.changeText) + "</font></b>"
        return text
    }
}
