// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// Every recurring charge found in the active wallet: what they cost a month and a year, one row
// each, the ones the user hid (folded away until asked for), and a note on where they come from.
ScrollPage {
    id: root

    readonly property alias model: subscriptions

    objectName: "subscriptionsPage"
    title: "Subscriptions"
    maxContentWidth: 720

    SubscriptionsModel {
        id: subscriptions
    }

    SubscriptionsSummary {
        width: root.contentWidth
        model: subscriptions
    }

    SurfaceCard {
        objectName: "subscriptionList"
        width: root.contentWidth
        height: subscriptions.visibleCount > 0 ? rows.implicitHeight + 2 * padding : nothingYet.implicitHeight + 2 * padding
        padding: subscriptions.visibleCount > 0 ? 8 : 20

        Column {
            id: rows

            visible: subscriptions.visibleCount > 0
            width: parent.width

            Repeater {
                model: subscriptions

                SubscriptionRow {
                    required property int index
                    required property var model

                    width: rows.width
                    firstRow: index === 0
                    subscription: model
                    onNotASubscription: subscriptions.dismiss(model.key)
                }
            }
        }

        Text {
            id: nothingYet

            visible: subscriptions.visibleCount === 0
            width: parent.width
            text: "Nothing yet. Kovani looks for charges that repeat on a steady rhythm: weekly, monthly, quarterly or yearly, from the same merchant for a similar amount. It needs a few transactions to see the pattern."
            wrapMode: Text.WordWrap
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
            lineHeight: 1.3
        }
    }

    TextButton {
        objectName: "hiddenToggle"
        visible: subscriptions.hiddenToggleText !== ""
        text: subscriptions.hiddenToggleText
        iconName: subscriptions.hiddenExpanded ? "expand_less" : "expand_more"
        onClicked: subscriptions.hiddenExpanded = !subscriptions.hiddenExpanded
    }

    SurfaceCard {
        objectName: "hiddenList"
        visible: subscriptions.hiddenExpanded && subscriptions.hidden.length > 0
        width: root.contentWidth
        height: hiddenRows.implicitHeight + 2 * padding
        padding: 8

        Column {
            id: hiddenRows

            width: parent.width

            Repeater {
                model: subscriptions.hidden

                HiddenSubscriptionRow {
                    required property int index
                    required property var modelData

                    width: hiddenRows.width
                    firstRow: index === 0
                    name: modelData.name
                    detail: modelData.detail
                    onShowAgain: subscriptions.restore(modelData.key)
                }
            }
        }
    }

    Text {
        width: root.contentWidth
        text: "Found from your saved transactions, so it follows your account. Hiding a merchant is remembered on this device only."
        wrapMode: Text.WordWrap
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 13
        lineHeight: 1.25
    }
}
