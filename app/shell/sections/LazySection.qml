// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A section built the first time it is shown and kept from then on: the shell opens on one
// section, and building the others before anyone asks for them would hold up the first screen.
Loader {
    id: root

    // Whether the shell shows this section now.
    required property bool current

    active: false
    onCurrentChanged: if (current) active = true
    Component.onCompleted: if (current) active = true
    // Built and shown in one turn, its nested layouts are settled at the size it is shown at
    // before the first frame (see PendingPolish).
    onLoaded: PendingPolish.runUnder(root)
}
