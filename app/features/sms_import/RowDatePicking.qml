// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Picks a row's date, then its time. Placeholder until the shared pickers land.
QtObject {
    id: root

    property var sheetModel
    property bool sheetOpen: false

    function start(row) {
    }
}
