// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Shapes

// Fills its area with a three-colour gradient running from the top-left corner to the
// bottom-right one (a Rectangle's gradient only runs straight down or across), with corners
// rounded by `radius`.
Shape {
    id: root

    property color start
    property color middle
    property color end
    property real radius: 0
    readonly property real corner: Math.max(0, Math.min(radius, width / 2, height / 2))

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
        startX: root.corner
        startY: 0
        PathLine { x: root.width - root.corner; y: 0 }
        PathArc { x: root.width; y: root.corner; radiusX: root.corner; radiusY: root.corner }
        PathLine { x: root.width; y: root.height - root.corner }
        PathArc { x: root.width - root.corner; y: root.height; radiusX: root.corner; radiusY: root.corner }
        PathLine { x: root.corner; y: root.height }
        PathArc { x: 0; y: root.height - root.corner; radiusX: root.corner; radiusY: root.corner }
        PathLine { x: 0; y: root.corner }
        PathArc { x: root.corner; y: 0; radiusX: root.corner; radiusY: root.corner }
    }
}
