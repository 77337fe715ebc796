// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

EmptySection {
    id: root

    title: "Home"
    icon: "space_dashboard"
    line: "Your dashboard fills in as you add transactions."

    QuickActions {
        shell: root.shell
        Layout.fillWidth: true
        Layout.maximumWidth: 640
    }
}
