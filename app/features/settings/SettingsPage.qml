// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// "Account & settings": who is signed in, sync, the theme, help and signing out. Two columns
// from 1100 px, one column of at most 640 px below.
Item {
    id: root

    readonly property bool twoColumns: width >= 1100

    SettingsController {
        id: controller

        onSignedOut: Nav.backToRoot()
        onRefused: unsynced.open()
    }

    UnsyncedChangesDialog {
        id: unsynced

        onSignOutAnyway: controller.signOut(true)
        onClosed: if (!forced) App.toasts.show("Still signed in. Try again when you’re online.", ToastCenter.Warning)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    SettingsHeader {
        id: header

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        height: 56
        title: "Account & settings"
    }

    Flickable {
        id: scroller

        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: content.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content

            x: (scroller.width - width) / 2
            y: 8
            width: Math.min(scroller.width - 48, root.twoColumns ? 1240 : 640)
            spacing: 24

            GridLayout {
                columns: root.twoColumns ? 2 : 1
                columnSpacing: 24
                rowSpacing: 24
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: 24
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop

                    ProfileCard {
                        Layout.fillWidth: true
                    }

                    SyncCard {
                        controller: controller
                        Layout.fillWidth: true
                    }

                    ColumnLayout {
                        visible: walletsCard.count > 0
                        spacing: 10
                        Layout.fillWidth: true

                        Text {
                            text: "Wallets"
                            color: Theme.onSurface
                            font.pixelSize: 15
                            font.weight: Font.Bold
                            Layout.leftMargin: 4
                        }

                        WalletsCard {
                            id: walletsCard

                            objectName: "walletsCard"
                            Layout.fillWidth: true
                        }
                    }

                    SettingsSection {
                        title: "Appearance"
                        Layout.fillWidth: true

                        ThemeSegments {
                            current: controller.themeMode
                            onChosen: mode => controller.themeMode = mode
                            Layout.fillWidth: true
                            Layout.margins: 8
                        }
                    }
                }

                ColumnLayout {
                    spacing: 24
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop

                    SettingsSection {
                        title: "Help & about"
                        Layout.fillWidth: true

                        SettingsRow {
                            icon: "help"
                            title: "Help & support"
                            subtitle: "Answers, and how to reach us"
                            onClicked: Nav.push("qrc:/qt/qml/Kovani/features/help/HelpPage.qml")
                            Layout.fillWidth: true
                        }

                        Rectangle {
                            height: 1
                            color: Theme.border
                            Layout.fillWidth: true
                            Layout.leftMargin: 48
                        }

                        SettingsRow {
                            icon: "info"
                            title: "About Kovani"
                            subtitle: "Version, Morvel Labs, privacy and terms"
                            onClicked: Nav.push("qrc:/qt/qml/Kovani/features/about/AboutPage.qml")
                            Layout.fillWidth: true
                        }
                    }

                    SettingsSection {
                        title: "Security"
                        Layout.fillWidth: true

                        SettingsRow {
                            objectName: "signOutRow"
                            icon: "logout"
                            title: "Sign out"
                            subtitle: "Removes your data from this device. It stays safe in your account."
                            chevron: false
                            enabled: !controller.busy
                            onClicked: controller.signOut(false)
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            MorvelFooter {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
            }
        }
    }
}
