// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A hairline between rows of a card.
Rectangle {
    implicitWidth: 100
    implicitHeight: 1
    color: Theme.border
}
