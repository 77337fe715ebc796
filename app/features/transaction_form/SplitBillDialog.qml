// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Kovani

// "Split the bill": the whole bill and the number of people sharing it give the user's share.
Dialog {
    id: root

    readonly property SplitBillModel split: SplitBillModel {}

    // Accepted with the split ready for TransactionFormModel.applySplit.
    function start(currency, amountText) {
        split.start(currency, amountText)
        open()
        if (!split.prefilled)
            billField.field.forceActiveFocus()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 48 : 420)
    modal: true
    padding: 24

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    background: Rectangle {
        radius: 24
        color: Theme.surface
        border.color: Theme.border
    }

    contentItem: ColumnLayout {
        spacing: 16

        Text {
            text: "Split the bill"
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 20
            font.weight: Font.Bold
        }

        PrefixedField {
            id: billField

            objectName: "billField"
            Layout.fillWidth: true
            label: root.split.billLabel
            prefix: root.split.symbol + " "
            text: root.split.bill
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onTextChanged: root.split.bill = text
        }

        Text {
            text: "People sharing, you included"
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }

        RowLayout {
            spacing: 16
            Layout.alignment: Qt.AlignHCenter

            RoundIconButton {
                focusPolicy: Qt.NoFocus
                iconName: "remove"
                tooltip: "Fewer people"
                ink: Theme.primary
                enabled: root.split.canFewer
                onClicked: root.split.fewer()
            }

            Text {
                text: root.split.people
                color: Theme.onSurface
                font.family: Theme.displayFont
                font.pixelSize: 28
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                Layout.minimumWidth: 48
            }

            RoundIconButton {
                objectName: "morePeople"
                focusPolicy: Qt.NoFocus
                iconName: "add"
                tooltip: "More people"
                ink: Theme.primary
                enabled: root.split.canMore
                onClicked: root.split.more()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 48
            radius: 12
            color: Theme.primaryContainer

            Text {
                anchors.centerIn: parent
                text: root.split.shareText
                color: Theme.onPrimaryContainer
                font.family: Theme.bodyFont
                font.pixelSize: 16
                font.weight: Font.Bold
            }
        }

        RowLayout {
            spacing: 8
            Layout.alignment: Qt.AlignRight

            TextButton {
                text: "Cancel"
                onClicked: root.reject()
            }

            FilledButton {
                text: "Use my share"
                enabled: root.split.canUse
                onClicked: root.accept()
            }
        }
    }
}
