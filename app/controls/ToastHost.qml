// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Shows the newest toast posted to App.toasts floating at the bottom of the window; a new one
// replaces the one on screen at once. Lets every press through except on the card itself.
Item {
    id: root

    ToastPresenter {
        id: presenter

        center: App.toasts
    }

    ToastCard {
        id: card

        width: Math.min(520, implicitWidth, root.width - 32)
        x: (root.width - width) / 2
        y: root.height - height - 24 + (1 - card.shownness) * 16
        visible: shownness > 0
        opacity: shownness
        message: presenter.message
        kind: presenter.kind
        icon: presenter.icon
        actionLabel: presenter.hasAction ? presenter.actionLabel : ""
        onActionTriggered: presenter.triggerAction()

        property real shownness: presenter.showing ? 1 : 0

        Behavior on shownness {
            enabled: !Theme.reduceMotion
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }
    }

    // A replacement pops in afresh rather than morphing the card under the reader's eyes.
    Connections {
        target: presenter

        function onSerialChanged() {
            if (!Theme.reduceMotion && presenter.showing)
                pop.restart()
        }
    }

    SequentialAnimation {
        id: pop

        NumberAnimation { target: card; property: "scale"; from: 0.96; to: 1; duration: 160; easing.type: Easing.OutCubic }
    }
}
