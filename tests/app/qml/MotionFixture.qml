// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// One of each motion wrapper around a plain box, and a tile grid whose width the test sets.
Item {
    Appear {
        objectName: "appear"
        delay: 200
        width: 120
        height: 60

        Rectangle { width: 120; height: 60; color: "steelblue" }
    }

    FadeSlideIn {
        objectName: "fadeSlideIn"
        y: 80
        width: 120
        height: 60

        Rectangle { width: 120; height: 60; color: "seagreen" }
    }

    Pressable {
        objectName: "pressable"
        y: 160
        width: 120
        height: 60

        Rectangle { objectName: "pressableBox"; width: 120; height: 60; color: "tomato" }
    }

    TileGrid {
        objectName: "tileGrid"
        y: 240
        requestedColumns: 4

        Repeater {
            model: 4

            Rectangle { height: 40; color: "gold" }
        }
    }
}
