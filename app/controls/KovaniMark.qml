// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The product's logo.
Image {
    property real size: 40

    source: "qrc:/kovani/images/kovani-mark.png"
    width: size
    height: size
    sourceSize: Qt.size(256, 256)
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    Accessible.role: Accessible.Graphic
    Accessible.name: "Kovani"
}
