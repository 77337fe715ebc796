// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// One piece of the artwork, drifting on a small circle around its resting place with a slight
// rocking tilt, after rising into view in its turn.
MoneyPiece {
    id: root

    // Shared by the artwork: the loop position (0..1) and the entrance progress (0..1).
    property real phase: 0
    property real entrance: 1
    // The artwork's size unit and area.
    property real unit: 100
    property real areaWidth: 100
    property real areaHeight: 100

    // Which piece of the entrance this is: later pieces rise later.
    property int order: 0
    // Resting centre as fractions of the area, size as a fraction of the unit.
    property real restX: 0.5
    property real restY: 0.5
    property real size: 0.4
    property real aspect: 1.6
    property real tilt: 0
    property real orbit: 0.025
    property real offset: 0
    property int direction: 1

    readonly property real angle: 2 * Math.PI * (direction * phase + offset)
    // Each piece rises over 0.9 s, 0.15 s after the one before: five pieces take 1.5 s.
    readonly property real shown: {
        const p = Math.max(0, Math.min(1, (entrance * 1500 - order * 150) / 900))
        return 1 - Math.pow(1 - p, 3)
    }

    width: unit * size
    height: width / aspect
    x: restX * areaWidth - width / 2 + orbit * unit * Math.cos(angle)
    y: restY * areaHeight - height / 2 + orbit * unit * Math.sin(angle) + (1 - shown) * unit * 0.1
    rotation: tilt + 3 * Math.sin(angle)
    opacity: shown
    scale: 0.86 + 0.14 * shown
    smooth: true
    antialiasing: true
    Accessible.ignored: true
}
