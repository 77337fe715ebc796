// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQml

// The keyboard shortcuts of the main actions: one list for the shell that binds them, the
// tooltips that name them and Help that lists them.
QtObject {
    readonly property string newExpense: "Ctrl+N"
    readonly property string newIncome: "Ctrl+I"
    readonly property string search: "Ctrl+F"
    readonly property string settings: "Ctrl+,"
    // Home, Activity, Budgets and Reports, in the rail's order.
    readonly property var sections: ["Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4"]

    // {keys, action} in the order Help shows them.
    readonly property var all: [
        { keys: newExpense, action: "New expense" },
        { keys: newIncome, action: "New income" },
        { keys: search, action: "Search transactions" },
        { keys: sections[0], action: "Home" },
        { keys: sections[1], action: "Activity" },
        { keys: sections[2], action: "Budgets" },
        { keys: sections[3], action: "Reports" },
        { keys: settings, action: "Settings" },
        { keys: "Tab, Shift+Tab", action: "Move between controls" },
        { keys: "Enter, Space", action: "Press the focused button" },
        { keys: "Enter", action: "In a one-line field of a sheet: its main action (Add, Save)" },
        { keys: "Ctrl+Enter", action: "The sheet's main action from anywhere in it, the note included" },
        { keys: "Escape", action: "Close the menu, picker or sheet in front" }
    ]

    // A control's tooltip with its shortcut: "Add transaction (Ctrl+N)".
    function hint(text, keys) {
        return keys === "" ? text : text + " (" + keys + ")"
    }
}
