// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// "Choose an avatar": a large preview of the selected preset over the twelve as small discs;
// "Use avatar" closes with the selection (the first preset at each opening).
BottomSheet {
    id: root

    property int selected: 0

    signal chosen(int index)

    onAboutToShow: selected = 0

    ProfilePhoto {
        id: names
    }

    Flickable {
        width: parent.width
        height: Math.min(column.implicitHeight, root.parent ? root.parent.height * root.maxHeightRatio - 48 : column.implicitHeight)
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 16

            Text {
                text: "Choose an avatar"
                color: Theme.onSurface
                font.family: Theme.displayFont
                font.pixelSize: 20
                font.weight: Font.Bold
                Layout.leftMargin: 28
                Layout.topMargin: 4
            }

            AvatarPresetDisc {
                objectName: "avatarPreview"
                preset: root.selected
                implicitWidth: 112
                implicitHeight: 112
                Layout.alignment: Qt.AlignHCenter
            }

            Flow {
                spacing: 12
                Layout.fillWidth: true
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                // Centred: the rows are as wide as the discs that fit.
                readonly property int perRow: Math.max(1, Math.floor((width + spacing) / (56 + spacing)))
                leftPadding: Math.max(0, (width - (perRow * 56 + (perRow - 1) * spacing)) / 2)

                Repeater {
                    model: names.presets

                    Item {
                        id: disc

                        required property int index
                        required property string modelData
                        readonly property bool isSelected: index === root.selected

                        width: 56
                        height: 56
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: "Avatar " + modelData
                        Accessible.checked: isSelected
                        Accessible.onPressAction: root.selected = index

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: "transparent"
                            border.width: disc.isSelected ? 3 : 0
                            border.color: Theme.primary
                        }

                        AvatarPresetDisc {
                            objectName: "avatarDisc" + disc.index
                            anchors.fill: parent
                            anchors.margins: 5
                            preset: disc.index
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.selected = disc.index
                        }
                    }
                }
            }

            FilledButton {
                objectName: "useAvatarButton"
                text: "Use avatar"
                Layout.fillWidth: true
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                onClicked: {
                    root.close()
                    root.chosen(root.selected)
                }
            }
        }
    }
}
