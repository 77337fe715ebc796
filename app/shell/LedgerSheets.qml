// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The shell's sheets for adding and changing records: the transaction form, the statement
// import (which Nav.importStatement() opens from anywhere) and the message import, which also takes bank messages shared into the program (kovani://add links given at
// start or handed over by a second start).
Item {
    id: root

    readonly property alias transactionSheet: transactionSheet
    readonly property alias importSheet: importSheet
    readonly property alias statementSheet: statementSheet

    // `target` as ShellController.addTarget() gives it.
    function openAddTarget(target) {
        if (target.importMessage)
            importSheet.open("")
        else if (target.importStatement)
            Nav.importStatement()
        else
            transactionSheet.open({ initialType: target.initialType, initialCategoryId: target.initialCategoryId })
    }

    function editTransaction(id) {
        transactionSheet.open({ existingId: id })
    }

    TransactionSheet {
        id: transactionSheet

        objectName: "transactionSheet"
        onAddAgain: templateId => open({ templateId: templateId })
    }

    SmsImportSheet {
        id: importSheet

        objectName: "importSheet"
    }

    StatementImportSheet {
        id: statementSheet

        objectName: "statementSheet"
        Component.onCompleted: Nav.statementImport = statementSheet
        Component.onDestruction: {
            if (Nav.statementImport === statementSheet)
                Nav.statementImport = null
        }
    }

    SharedTextInbox {
        id: inbox

        // Opens above a half-filled transaction form rather than throwing its input away.
        onTextReceived: text => importSheet.open(text)
        Component.onCompleted: deliverArguments(App.arguments)
    }
}
