// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The main window of a signed-in user with a wallet: the four sections with a side rail on
// wide windows or a bottom bar on narrow ones, the top bar above the selected section, and the
// add button. Home is built at once and the other sections when first shown; every section
// then stays alive, and only the selected one shows.
Item {
    id: root

    property alias controller: shell

    objectName: "appShell"
    readonly property real maxContentWidth: 1600

    function openSettings() {
        if (shell.settingsPage.toString() !== "")
            Nav.push(shell.settingsPage)
    }

    function openReports(request) {
        shell.openReports(request)
    }

    function showAddMenu() {
        addMenu.open()
    }

    ShellController {
        id: shell

        width: root.width
        onAddChoiceRequested: choice => sheets.openAddTarget(shell.addTarget(choice))
    }

    AppBackdrop {
        anchors.fill: parent
        pageColor: Theme.background
        primary: Theme.primary
        accent: Theme.accent
        dark: Theme.dark
        Accessible.ignored: true
    }

    NavRail {
        id: rail

        visible: shell.wide
        shell: shell
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        onSettingsClicked: root.openSettings()
    }

    Item {
        id: contentArea

        anchors {
            left: shell.wide ? rail.right : parent.left
            right: parent.right
            top: parent.top
            bottom: shell.wide ? parent.bottom : bottomBar.top
        }

        Item {
            id: content

            width: Math.min(parent.width, root.maxContentWidth)
            height: parent.height
            anchors.horizontalCenter: parent.horizontalCenter

            TopBar {
                id: topBar

                anchors { left: parent.left; right: parent.right; top: parent.top }
                wide: shell.wide
                trailingInset: shell.wide ? addButton.width + 24 : 0
                onAccountClicked: root.openSettings()
            }

            // Before the section in the tab order, as it reads: at the top, beside the top bar.
            AddButton {
                id: addButton

                objectName: "addButton"
                visible: shell.wide
                z: 1
                anchors { top: parent.top; topMargin: 6; right: parent.right; rightMargin: 24 }
                onClicked: root.showAddMenu()
            }

            FadeOnChange {
                objectName: "sectionFade"
                key: shell.index
                anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
                anchors.rightMargin: shell.contentRightGap

                StackLayout {
                    id: sections

                    anchors.fill: parent
                    currentIndex: shell.index
                    // A section may be refilled in the same turn it is shown (another page's
                    // request): its layouts are settled before the first frame lays it out.
                    onCurrentIndexChanged: PendingPolish.runUnder(sections.children[currentIndex])

                    HomeSection {
                        objectName: "homeSection"
                        shell: shell
                        onOpenTransaction: id => sheets.editTransaction(id)
                    }

                    LazySection {
                        id: activity

                        current: shell.index === 1 // its place in this stack
                        sourceComponent: ActivitySection {
                            objectName: "activitySection"
                            // Inside a component the section's own `shell` would hide the id.
                            shell: root.controller
                            active: root.controller.index === 1
                            onOpenTransaction: id => sheets.editTransaction(id)
                        }
                    }

                    LazySection {
                        current: shell.index === 2
                        sourceComponent: BudgetsSection {
                            objectName: "budgetsSection"
                            shell: root.controller
                        }
                    }

                    LazySection {
                        current: shell.index === 3
                        sourceComponent: ReportsSection {
                            objectName: "reportsSection"
                            shell: root.controller
                        }
                    }
                }
            }
        }
    }

    BottomBar {
        id: bottomBar

        visible: !shell.wide
        height: visible ? implicitHeight : 0
        shell: shell
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        onAddClicked: root.showAddMenu()
    }

    AddMenu {
        id: addMenu

        shell: shell
    }

    LedgerSheets {
        id: sheets

        objectName: "ledgerSheets"
    }

    // The main actions from the keyboard; a sheet or dialog in front holds them off.
    Shortcut {
        sequence: Shortcuts.newExpense
        onActivated: shell.openAddChoice(ShellController.Expense)
    }

    Shortcut {
        sequence: Shortcuts.newIncome
        onActivated: shell.openAddChoice(ShellController.Income)
    }

    Shortcut {
        sequence: Shortcuts.search
        onActivated: {
            shell.goTo(1)
            activity.item.focusSearch()
        }
    }

    Shortcut {
        sequence: Shortcuts.settings
        onActivated: root.openSettings()
    }

    Shortcut {
        sequences: [Shortcuts.sections[0]]
        onActivated: shell.goTo(0)
    }

    Shortcut {
        sequences: [Shortcuts.sections[1]]
        onActivated: shell.goTo(1)
    }

    Shortcut {
        sequences: [Shortcuts.sections[2]]
        onActivated: shell.goTo(2)
    }

    Shortcut {
        sequences: [Shortcuts.sections[3]]
        onActivated: shell.goTo(3)
    }
}
