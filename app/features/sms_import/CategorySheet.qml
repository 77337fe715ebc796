// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Picks one category: every category a user picks from, "Other" last, the current one
// checked. Choosing closes the sheet.
BottomSheet {
    id: root

    property string currentId

    signal chosen(string categoryId)

    // The room the list has once the heading is placed.
    readonly property real roomForList: (parent ? parent.height * maxHeightRatio : 560) - topPadding - bottomPadding - 52

    maxHeightRatio: 0.7

    ColumnLayout {
        width: parent.width
        spacing: 8

        Text {
            text: "Category"
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 20
            font.weight: Font.Bold
            font.letterSpacing: -0.2
            Layout.leftMargin: 28
            Layout.bottomMargin: 6
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ListView {
            id: list

            objectName: "categoryList"
            model: CategoryChoices.options(root.currentId)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, root.roomForList)

            delegate: CategoryRow {
                required property var modelData

                width: list.width
                implicitHeight: 52
                leftPadding: 28
                rightPadding: 28
                circleSize: 34
                radius: 0
                label: modelData.label
                iconName: modelData.icon
                tone: modelData.color
                current: modelData.current
                onClicked: {
                    root.chosen(modelData.id)
                    root.close()
                }
            }
        }
    }
}
