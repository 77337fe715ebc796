// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Lays its visible tiles out in rows of equal tiles: `requestedColumns` across from 620 px up,
// two below. Every tile of a row takes the row's tallest height.
Item {
    id: root

    property int requestedColumns: 2
    property real spacing: 12
    readonly property int columns: ControlRules.tileColumns(width, requestedColumns)

    // Tiles whose size changes already re-run the layout.
    property var watched: []

    implicitWidth: 400

    function tiles() {
        const out = []
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            // A Repeater sits among its tiles but is not one.
            if (child.visible && child.delegate === undefined)
                out.push(child)
        }
        return out
    }

    function layout() {
        const list = tiles()
        const n = Math.max(columns, 1)
        const tileWidth = Math.max(0, (width - (n - 1) * spacing) / n)
        let y = 0
        for (let start = 0; start < list.length; start += n) {
            const row = list.slice(start, start + n)
            let rowHeight = 0
            for (const tile of row)
                rowHeight = Math.max(rowHeight, tile.implicitHeight)
            row.forEach((tile, i) => {
                tile.x = i * (tileWidth + spacing)
                tile.y = y
                tile.width = tileWidth
                tile.height = rowHeight
            })
            y += rowHeight + spacing
        }
        implicitHeight = list.length > 0 ? y - spacing : 0
    }

    function watch() {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (watched.indexOf(child) >= 0)
                continue
            watched.push(child)
            // A tile may outlive the grid's context by a moment while a page goes away.
            child.implicitHeightChanged.connect(() => { if (root) Qt.callLater(root.layout) })
            child.visibleChanged.connect(() => { if (root) Qt.callLater(root.layout) })
        }
        Qt.callLater(layout)
    }

    onWidthChanged: Qt.callLater(layout)
    onColumnsChanged: Qt.callLater(layout)
    onSpacingChanged: Qt.callLater(layout)
    onChildrenChanged: watch()
    Component.onCompleted: layout()
}
