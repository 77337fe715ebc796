// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The goals card on the page colour, as a screen will place it.
Rectangle {
    color: Theme.background

    GoalsCard {
        objectName: "goalsCard"
        x: 24
        y: 24
        width: Math.min(parent.width - 48, 640)
    }
}
