// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Shapes

// Fills its area with a three-colour gradient running from the top-left corner to the
// bottom-right one (a Rectangle's gradient only runs straight down or across).
Shape {
    id: root

    property color start
    property color middle
    property color end

    Accessible.ignored: true

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: root.width
            y2: root.height
            GradientStop { position: 0; color: root.start }
            GradientStop { position: 0.55; color: root.middle }
            GradientStop { position: 1; color: root.end }
        }
        startX: 0
        startY: 0
        PathLine { x: root.width; y: 0 }
        PathLine { x: root.width; y: root.height }
        PathLine { x: 0; y: root.height }
        PathLine { x: 0; y: 0 }
    }
}
