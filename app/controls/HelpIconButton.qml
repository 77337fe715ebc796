// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The compact question-mark button beside a feature; it opens the help sheet of its topic.
RoundIconButton {
    id: root

    property int topic: HelpTopic.Wallets

    implicitWidth: 32
    implicitHeight: 32
    iconName: "help"
    iconSize: 20
    tooltip: HelpTopic.tooltip(topic)
    onClicked: Nav.showHelp(topic)
}
