// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// An amount that counts from what it showed to its new value (700 ms, whole minor units at
// every frame); the first value appears directly. One line, with an ellipsis when it does not fit.
Text {
    id: root

    property real amountMinor: 0
    property string currency: "INR"
    property bool showSign: false
    // The amount on screen right now.
    readonly property real shownMinor: tween.shown

    text: MoneyFormat.format(tween.shown, currency, showSign)
    color: Theme.onSurface
    font.family: Theme.bodyFont
    maximumLineCount: 1
    elide: Text.ElideRight
    Accessible.name: MoneyFormat.format(amountMinor, currency, showSign)

    MoneyTween {
        id: tween

        target: root.amountMinor
        animated: !Theme.reduceMotion
    }
}
