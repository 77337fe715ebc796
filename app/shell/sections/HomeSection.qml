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

    // Until the dashboard's cards exist, its pages open from here.
    Flow {
        objectName: "homePages"
        spacing: 8
        Layout.fillWidth: true

        OutlinedButton {
            objectName: "openSubscriptions"
            text: "Subscriptions"
            iconName: "autorenew"
            onClicked: Nav.openSubscriptions()
        }

        OutlinedButton {
            objectName: "openInvestments"
            text: "Investments & savings"
            iconName: "savings"
            onClicked: Nav.openInvestments()
        }
    }
}
