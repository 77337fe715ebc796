// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// An image fitted to its box that zooms under the pointer (wheel, pinch, double click) up to
// five times and pans while zoomed.
Item {
    id: root

    property alias source: picture.source
    // Shows a broken-image mark instead of the picture.
    property bool broken: false
    readonly property alias zoom: view.zoom

    // Zooms to `factor`, keeping the point (x, y) of the box where it is.
    function zoomTo(factor, x, y) {
        const z = Math.max(1, Math.min(5, factor))
        const cx = (view.contentX + x) / view.zoom
        const cy = (view.contentY + y) / view.zoom
        view.zoom = z
        view.contentX = Math.max(0, Math.min(cx * z - x, view.contentWidth - view.width))
        view.contentY = Math.max(0, Math.min(cy * z - y, view.contentHeight - view.height))
    }

    clip: true

    Flickable {
        id: view

        property real zoom: 1

        anchors.fill: parent
        contentWidth: width * zoom
        contentHeight: height * zoom
        boundsBehavior: Flickable.StopAtBounds
        interactive: zoom > 1

        Image {
            id: picture

            objectName: "receiptPicture"
            width: view.contentWidth
            height: view.contentHeight
            visible: !root.broken
            fillMode: Image.PreserveAspectFit
            cache: false
            smooth: true
            mipmap: true

            WheelHandler {
                target: null
                onWheel: event => root.zoomTo(view.zoom * Math.pow(1.0015, event.angleDelta.y),
                                              event.x - view.contentX, event.y - view.contentY)
            }

            PinchHandler {
                property real startZoom: 1

                target: null
                onActiveChanged: if (active) startZoom = view.zoom
                onScaleChanged: root.zoomTo(startZoom * scale, centroid.position.x - view.contentX,
                                            centroid.position.y - view.contentY)
            }

            TapHandler {
                onDoubleTapped: eventPoint => root.zoomTo(view.zoom > 1 ? 1 : 2.5,
                                                          eventPoint.position.x - view.contentX,
                                                          eventPoint.position.y - view.contentY)
            }
        }
    }

    Icon {
        anchors.centerIn: parent
        visible: root.broken || picture.status === Image.Error
        name: "broken_image"
        size: 64
        color: "#9E9E9E"
    }
}
