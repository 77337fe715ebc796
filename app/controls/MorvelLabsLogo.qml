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
    width: logoHeight * 5
    sourceSize: Qt.size(360, 72)
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    Accessible.role: Accessible.Graphic
    Accessible.name: "Morvel Labs"
}
