// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// "Subscriptions": what the recurring charges cost a month and a year, the next three, and
// the latest price changes. Opens the subscriptions page.
ColumnLayout {
    id: root

    // HomeModel.subscriptions: {totalText, line, rows: [{name, due, dueSoon, amount}], changes: [{text, up}]}.
    property var subscriptions: ({})

    signal opened

    objectName: "subscriptionsCard"
    spacing: 10

    SectionHeader {
        title: "Subscriptions"
        Layout.fillWidth: true

        TextButton {
            objectName: "subscriptionsSeeAll"
            text: "See all"
            focusPolicy: Qt.StrongFocus
            onClicked: root.opened()
        }
    }

    SurfaceCard {
        tappable: true
        padding: 16
        implicitHeight: body.implicitHeight + 2 * padding
        Accessible.name: "Subscriptions"
        Layout.fillWidth: true
        onClicked: root.opened()

        ColumnLayout {
            id: body

            width: parent.width
            spacing: 10

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                Text {
                    objectName: "subscriptionsTotal"
                    text: root.subscriptions.totalText || ""
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 18
                    font.weight: Font.Bold
                    Layout.fillWidth: true
                }

                Text {
                    text: root.subscriptions.line || ""
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }

            Repeater {
                model: root.subscriptions.rows || []

                RowLayout {
                    required property var modelData

                    objectName: "subscriptionRow"
                    spacing: 10
                    Layout.fillWidth: true

                    Icon {
                        name: "autorenew"
                        size: 18
                        color: Theme.primary
                    }

                    Text {
                        text: modelData.name
                        color: Theme.onSurface
                        font.family: Theme.bodyFont
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Layout.fillWidth: true
                    }

                    Text {
                        text: modelData.due
                        color: modelData.dueSoon ? Theme.warning : Theme.onSurfaceVariant
                        font.family: Theme.bodyFont
                        font.pixelSize: 13
                        font.weight: modelData.dueSoon ? Font.Bold : Font.Normal
                    }

                    Text {
                        text: modelData.amount
                        color: Theme.onSurface
                        font.family: Theme.bodyFont
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignRight
                        Layout.minimumWidth: 72
                    }
                }
            }

            Repeater {
                model: root.subscriptions.changes || []

                RowLayout {
                    required property var modelData

                    spacing: 8
                    Layout.fillWidth: true

                    Icon {
                        name: modelData.up ? "trending_up" : "trending_down"
                        size: 18
                        color: modelData.up ? Theme.expense : Theme.income
                        Layout.alignment: Qt.AlignTop
                    }

                    Text {
                        text: modelData.text
                        color: Theme.onSurfaceVariant
                        font.family: Theme.bodyFont
                        font.pixelSize: 13
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
