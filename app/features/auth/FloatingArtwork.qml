// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Two banknotes, two bank cards and a gold coin floating over the brand backdrop. They rise
// into view one after another over 1.5 s, then drift on an 18 s loop; with reduced motion they
// are shown in place and stand still.
Item {
    id: root

    // Loop position, 0..1; the backdrop's glows follow it too.
    property real phase: 0
    property real entrance: Theme.reduceMotion ? 1 : 0
    readonly property bool looping: loop.running
    readonly property real unit: Math.min(width, height * 1.35)

    objectName: "artwork"
    Accessible.ignored: true

    NumberAnimation on phase {
        id: loop

        from: 0
        to: 1
        duration: 18000
        loops: Animation.Infinite
        running: !Theme.reduceMotion && root.visible
    }

    NumberAnimation on entrance {
        from: 0
        to: 1
        duration: 1500
        running: !Theme.reduceMotion
    }

    Repeater {
        // Drawn back to front; `order` is the turn in the entrance.
        model: [
            { kind: MoneyPiece.Banknote, variant: 1, order: 3, x: 0.76, y: 0.70, size: 0.42, aspect: 2.1, tilt: -10, orbit: 0.025, offset: 0.3, direction: -1 },
            { kind: MoneyPiece.Card, variant: 1, order: 1, x: 0.68, y: 0.30, size: 0.44, aspect: 1.586, tilt: 12, orbit: 0.025, offset: 0, direction: -1 },
            { kind: MoneyPiece.Banknote, variant: 0, order: 2, x: 0.30, y: 0.72, size: 0.46, aspect: 2.1, tilt: 7, orbit: 0.025, offset: 0.05, direction: 1 },
            { kind: MoneyPiece.Card, variant: 0, order: 0, x: 0.40, y: 0.44, size: 0.50, aspect: 1.586, tilt: -8, orbit: 0.025, offset: 0.25, direction: 1 },
            { kind: MoneyPiece.Coin, variant: 0, order: 4, x: 0.86, y: 0.50, size: 0.2, aspect: 1, tilt: 0, orbit: 0.04, offset: 0.65, direction: 1 }
        ]

        FloatingPiece {
            required property var modelData

            kind: modelData.kind
            variant: modelData.variant
            order: modelData.order
            restX: modelData.x
            restY: modelData.y
            size: modelData.size
            aspect: modelData.aspect
            tilt: modelData.tilt
            orbit: modelData.orbit
            offset: modelData.offset
            direction: modelData.direction
            phase: root.phase
            entrance: root.entrance
            unit: root.unit
            areaWidth: root.width
            areaHeight: root.height
        }
    }
}
