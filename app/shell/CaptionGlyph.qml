// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Shapes

// The thin line glyphs of the caption buttons, drawn in a 10 x 10 box like the system's.
Shape {
    id: root

    // "minimise", "maximise", "restore" or "close"
    property string kind
    property color color

    readonly property var paths: ({
        "minimise": "M 0 5.5 L 10 5.5",
        "maximise": "M 0.5 0.5 L 9.5 0.5 L 9.5 9.5 L 0.5 9.5 Z",
        "restore": "M 0.5 2.5 L 7.5 2.5 L 7.5 9.5 L 0.5 9.5 Z M 2.5 2.5 L 2.5 0.5 L 9.5 0.5 L 9.5 7.5 L 7.5 7.5",
        "close": "M 0.5 0.5 L 9.5 9.5 M 9.5 0.5 L 0.5 9.5"
    })

    width: 10
    height: 10
    antialiasing: true
    Accessible.ignored: true

    ShapePath {
        strokeColor: root.color
        strokeWidth: 1
        fillColor: "transparent"
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.MiterJoin

        PathSvg {
            path: root.paths[root.kind] || ""
        }
    }
}
