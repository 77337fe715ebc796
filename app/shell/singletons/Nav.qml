// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// Moving between full pages: the root view registers its page stack here, and screens push
// pages above the gate or return to it.
QtObject {
    id: nav

    // The StackView of the root view; null until the root view is ready.
    property var stack: null
    // Made on first use: a type of the module named here would make the module depend on itself.
    property Component helpSheet: null

    function push(page, properties) {
        return stack ? stack.push(page, properties || {}, Theme.reduceMotion ? StackView.Immediate : StackView.PushTransition) : null
    }

    function pop() {
        if (stack && stack.depth > 1)
            stack.pop(Theme.reduceMotion ? StackView.Immediate : StackView.PopTransition)
    }

    // Opens the help sheet of a HelpTopic over whatever is shown; it goes away once closed.
    function showHelp(topic) {
        if (!stack)
            return null
        if (!helpSheet)
            helpSheet = Qt.createComponent(Qt.resolvedUrl("../../features/help/HelpSheet.qml"))
        const sheet = helpSheet.createObject(stack, { topic: topic })
        if (!sheet) {
            console.warn("Help sheet: " + helpSheet.errorString())
            return null
        }
        sheet.closed.connect(sheet.destroy)
        sheet.open()
        return sheet
    }

    // Pushes the savings goals page.
    function openGoals() {
        return push(Qt.resolvedUrl("../../features/goals/GoalsPage.qml"))
    }

    // Leaves every pushed page; the gate then shows what the session calls for.
    function backToRoot() {
        if (stack)
            stack.pop(null, Theme.reduceMotion ? StackView.Immediate : StackView.PopTransition)
    }
}
