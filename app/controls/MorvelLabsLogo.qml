// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The maker's logo; the dark form on dark backgrounds. `dark` left unset follows the theme.
Image {
    id: root

    property var dark: undefined
    readonly property bool darkForm: dark === undefined ? Theme.dark : dark
    property real logoHeight: 22

    source: darkForm ? "qrc:/kovani/images/morvel-labs-dark.png" : "qrc:/kovani/images/morvel-labs.png"
    height: logoHeight
    // The picture leaves empty room right of the name; cropping it keeps the logo centred
    // where it is laid out in the middle.
    width: logoHeight * 3.65
    sourceSize: Qt.size(360, 72)
    fillMode: Image.PreserveAspectCrop
    horizontalAlignment: Image.AlignLeft
    smooth: true
    mipmap: true
    Accessible.role: Accessible.Graphic
    Accessible.name: "Morvel Labs"
}
