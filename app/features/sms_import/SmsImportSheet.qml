// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// "Add from a message": paste bank or card messages, review what was read from each and add
// the ticked ones. open(initialText) shows the sheet (reading a shared text at once);
// finished(added) tells whether anything was added once it closes.
Item {
    id: root

    // The sheet's logic, for those who drive it directly.
    readonly property alias model: sheetModel
    readonly property alias opened: sheet.opened

    signal finished(bool added)

    property bool _added: false

    function open(initialText) {
        _added = false
        sheetModel.start(initialText === undefined || initialText === null ? "" : initialText)
        sheet.open()
    }

    function close() {
        sheet.close()
    }

    function addTicked() {
        if (sheetModel.add()) {
            root._added = true
            sheet.close()
        }
    }

    SmsImportSheetModel {
        id: sheetModel
    }

    BottomSheet {
        id: sheet

        objectName: "smsImportSheet"
        maxHeightRatio: 0.92
        onClosed: root.finished(root._added)
        onSubmitted: if (sheetModel.canAdd) root.addTicked()
        // Whatever opened it (a link, the add menu), it starts at its heading.
        onAboutToShow: scroller.contentY = 0
        onOpened: scroller.contentY = 0

        readonly property real room: (parent ? parent.height * maxHeightRatio : 700) - topPadding - bottomPadding

        ColumnLayout {
            width: parent.width
            spacing: 0

            Flickable {
                id: scroller

                contentHeight: column.implicitHeight + 16
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, sheet.room - footer.implicitHeight)

                ScrollBar.vertical: ScrollBar {}

                SmsImportContent {
                    id: column

                    x: 28
                    width: scroller.width - 56
                    sheetModel: sheetModel
                    onCategoryRequested: (row, categoryId) => {
                        categorySheet.row = row
                        categorySheet.currentId = categoryId
                        categorySheet.open()
                    }
                    onDateRequested: row => datePicking.start(row)
                }
            }

            Item {
                id: footer

                visible: sheetModel.rowCount > 0
                implicitHeight: visible ? 76 : 0
                Layout.fillWidth: true

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.border
                    visible: scroller.contentHeight > scroller.height
                }

                FilledButton {
                    objectName: "importAddButton"
                    text: sheetModel.addText
                    enabled: sheetModel.canAdd
                    iconName: "playlist_add"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 28; rightMargin: 28 }
                    onClicked: root.addTicked()
                }
            }
        }
    }

    CategorySheet {
        id: categorySheet

        property int row: -1

        onChosen: categoryId => {
            if (sheet.opened)
                sheetModel.chooseCategory(row, categoryId)
        }
    }

    RowDatePicking {
        id: datePicking

        sheetModel: sheetModel
        sheetOpen: sheet.opened
    }
}
