// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// "Account & settings": the account (name, photo, password, sign-out, deletion), sync, wallets,
// the theme, help, and the biometric protections. Two columns from 1100 px, one column of at
// most 640 px below.
Item {
    id: root

    readonly property bool twoColumns: width >= 1100

    // Takes the keyboard whenever it is the top page, so Escape leaves it as it leaves the
    // other pushed pages.
    focus: true
    StackView.onActivated: forceActiveFocus()
    Keys.onEscapePressed: Nav.pop()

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

    NameDialog {
        id: nameDialog
    }

    PasswordChangeDialog {
        id: passwordDialog

        onChanged: Nav.backToRoot()
    }

    PasswordConfirmDialog {
        id: deleteDialog

        purpose: PasswordConfirmForm.DeleteAccount
        onDone: Nav.backToRoot()
    }

    PasswordConfirmDialog {
        id: biometricDialog

        purpose: PasswordConfirmForm.BiometricSignIn
    }

    ExportSheet {
        id: exportSheet
    }

    ProfilePhotoSheet {
        id: photoSheet

        objectName: "photoSheet"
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

        objectName: "settingsScroller"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: content.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content

            objectName: "settingsContent"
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
                        onEditName: nameDialog.open()
                        onChangePhoto: photoSheet.open()
                    }

                    SyncCard {
                        controller: controller
                        Layout.fillWidth: true
                    }

                    ColumnLayout {
                        spacing: 10
                        Layout.fillWidth: true

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 4

                            Text {
                                text: "Wallets"
                                color: Theme.onSurface
                                font.pixelSize: 15
                                font.weight: Font.Bold
                                Layout.fillWidth: true
                            }

                            TextButton {
                                objectName: "addWalletButton"
                                text: "Add"
                                iconName: "add"
                                onClicked: walletsCard.walletSheet.openNew()
                            }
                        }

                        WalletsCard {
                            id: walletsCard

                            objectName: "walletsCard"
                            visible: count > 0
                            Layout.fillWidth: true
                        }
                    }

                    SettingsSection {
                        title: "Appearance"
                        Layout.fillWidth: true

                        SegmentedChoice {
                            options: ["System", "Light", "Dark"]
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

                    ReminderCard {
                        Layout.fillWidth: true
                    }

                    SettingsSection {
                        title: "Your data"
                        Layout.fillWidth: true

                        SettingsRow {
                            objectName: "exportRow"
                            icon: "download"
                            title: "Export"
                            subtitle: "A PDF report or a CSV spreadsheet of your transactions"
                            onClicked: exportSheet.open()
                            Layout.fillWidth: true
                        }
                    }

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

                        Divider {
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

                        SettingsSwitchRow {
                            objectName: "biometricRow"
                            visible: controller.biometricsAvailable
                            icon: "fingerprint"
                            title: "Biometric sign-in"
                            subtitle: "Sign in with your fingerprint or face instead of typing your password."
                            on: App.session.biometricLogin
                            onToggledTo: on => on ? biometricDialog.open() : controller.disableBiometric()
                            Layout.fillWidth: true
                        }

                        Divider {
                            visible: controller.biometricsAvailable
                            Layout.fillWidth: true
                            Layout.leftMargin: 48
                        }

                        SettingsSwitchRow {
                            objectName: "appLockRow"
                            visible: controller.biometricsAvailable
                            icon: "lock_clock"
                            title: "Lock Kovani"
                            subtitle: "Ask for your fingerprint or face when Kovani opens, and after it has been away for a while."
                            on: App.session.appLockEnabled
                            onToggledTo: on => controller.setAppLock(on)
                            Layout.fillWidth: true
                        }

                        Divider {
                            visible: controller.biometricsAvailable
                            Layout.fillWidth: true
                            Layout.leftMargin: 48
                        }

                        SettingsRow {
                            objectName: "changePasswordRow"
                            icon: "lock_reset"
                            title: "Change password"
                            onClicked: passwordDialog.open()
                            Layout.fillWidth: true
                        }

                        Divider {
                            Layout.fillWidth: true
                            Layout.leftMargin: 48
                        }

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

                    SettingsSection {
                        title: "Danger zone"
                        Layout.fillWidth: true

                        ColumnLayout {
                            spacing: 14
                            Layout.fillWidth: true
                            Layout.margins: 12

                            Text {
                                text: "Deleting your account permanently removes your profile, every wallet and all transactions from our servers and this device. This cannot be undone."
                                color: Theme.onSurfaceVariant
                                font.pixelSize: 14
                                lineHeight: 1.3
                                wrapMode: Text.Wrap
                                Layout.fillWidth: true
                            }

                            OutlinedButton {
                                objectName: "deleteAccountButton"
                                text: "Delete my account"
                                iconName: "delete_forever"
                                ink: Theme.expense
                                inkOutline: true
                                leftPadding: 18
                                rightPadding: 18
                                onClicked: deleteDialog.open()
                            }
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
