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
    property Component transactionSheet: null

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

    // A transaction sheet of its own for a pushed page (the shell's sheets stay with the shell):
    // params as TransactionSheet.open() takes them. It goes away once closed, and "Add again"
    // opens the next one; the page below gets the keyboard back.
    function openTransactionSheet(params) {
        if (!stack)
            return null
        if (!transactionSheet)
            transactionSheet = Qt.createComponent(Qt.resolvedUrl("../../features/transaction_form/TransactionSheet.qml"))
        const sheet = transactionSheet.createObject(stack, { objectName: "pageTransactionSheet" })
        if (!sheet) {
            console.warn("Transaction sheet: " + transactionSheet.errorString())
            return null
        }
        const page = stack.currentItem
        sheet.finished.connect(() => {
            sheet.destroy()
            if (page)
                page.forceActiveFocus()
        })
        sheet.addAgain.connect(templateId => openTransactionSheet({ templateId: templateId }))
        sheet.open(params)
        return sheet
    }

    // The transactions page on its own, with a title, over `period` (a periodSelection; all
    // time when left out) and, when not empty, one category.
    function openTransactions(title, period, categoryId) {
        const properties = { title: title, categoryId: categoryId || "" }
        if (period !== undefined && period !== null)
            properties.period = period
        return push("qrc:/qt/qml/Kovani/features/transactions/TransactionsDrillDown.qml", properties)
    }

    function openSubscriptions() {
        return push("qrc:/qt/qml/Kovani/features/subscriptions/SubscriptionsPage.qml")
    }

    function openInvestments() {
        return push("qrc:/qt/qml/Kovani/features/investments/InvestmentsPage.qml")
    }

    // The statement import the shell's sheets register; any screen may start it here.
    property var statementImport: null

    // Asks for a statement file and reviews it in the import sheet.
    function importStatement() {
        if (statementImport)
            statementImport.open()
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
