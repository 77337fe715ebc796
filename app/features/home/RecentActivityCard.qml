// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// "Recent activity": the newest transactions, entering one after another; a row opens it.
ColumnLayout {
    id: root

    // HomeModel.recent.
    property var rows: []
    // Draws one row: an item with a `modelData` property (a row of HomeModel.recent) and an
    // opened() signal; the host hands in the transaction row.
    property Component rowDelegate

    signal seeAll
    signal openTransaction(string id)

    objectName: "recentActivity"
    spacing: 10

    SectionHeader {
        title: "Recent activity"
        Layout.fillWidth: true

        TextButton {
            objectName: "recentSeeAll"
            text: "See all"
            focusPolicy: Qt.StrongFocus
            onClicked: root.seeAll()
        }
    }

    SurfaceCard {
        padding: 6
        implicitHeight: list.implicitHeight + 2 * padding
        Layout.fillWidth: true

        ColumnLayout {
            id: list

            width: parent.width
            spacing: 0

            Repeater {
                model: root.rows

                Appear {
                    id: entry

                    required property var modelData
                    required property int index

                    delay: 120 + 60 * index
                    offset: Qt.point(0, 8)
                    Layout.fillWidth: true

                    ColumnLayout {
                        width: parent.width
                        spacing: 0

                        Divider {
                            visible: entry.index > 0
                            Layout.fillWidth: true
                            Layout.leftMargin: 68
                            Layout.rightMargin: 14
                        }

                        Loader {
                            id: row

                            sourceComponent: root.rowDelegate
                            onLoaded: item.modelData = entry.modelData
                            Layout.fillWidth: true
                            Layout.preferredHeight: item ? item.implicitHeight : 0

                            Connections {
                                target: row.item
                                ignoreUnknownSignals: true
                                function onOpened() {
                                    root.openTransaction(entry.modelData.id)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
