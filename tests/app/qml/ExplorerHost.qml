// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The spending explorer alone on the page colour, for this month.
Rectangle {
    color: Theme.background

    SpendingExplorer {
        objectName: "explorer"
        x: 24
        y: 24
        width: parent.width - 48
    }
}
