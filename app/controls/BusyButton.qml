// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A full-width filled button that turns into a spinner and ignores presses while `busy`.
FilledButton {
    id: root

    property bool busy: false

    enabled: !busy
    dimWhenDisabled: !busy
    Accessible.name: text

    BusyIndicator {
        anchors.centerIn: parent
        width: 26
        height: 26
        running: root.busy
        visible: root.busy
        palette.dark: Theme.onPrimary
    }

    Binding {
        target: root.contentItem
        property: "visible"
        value: !root.busy
    }
}
