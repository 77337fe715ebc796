// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Under the sign-in card: "Need help?", which opens the help page, and the maker's footer.
Column {
    id: root

    spacing: 20

    TextButton {
        objectName: "needHelp"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Need help?"
        iconName: "help"
        onClicked: Nav.push("qrc:/qt/qml/Kovani/features/help/HelpPage.qml")
    }

    MorvelFooter {
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
