// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Kovani

// "Import a statement": asks for a CSV, OFX, QFX or QIF file, reads it without holding up the
// window and lists its transactions for review; the ticked ones are added in one batch.
// open() asks for a file; openFile(path) reviews a given one. finished(added) tells whether
// anything was added once the sheet closes.
Item {
    id: root

    // The sheet's logic, for those who drive it directly.
    readonly property alias model: importModel
    readonly property alias opened: sheet.opened
    readonly property bool askingForFile: dialog.visible

    signal finished(bool added)

    property bool _added: false

    function open() {
        _added = false
        importModel.start()
        dialog.open()
    }

    function openFile(pathOrUrl) {
        if (!sheet.opened) {
            _added = false
            importModel.start()
            sheet.open()
        }
        importModel.openFile(pathOrUrl)
    }

    function close() {
        sheet.close()
    }

    StatementImportSheetModel {
        id: importModel

        // Another file starts at the top, with its heading in view.
        onFileChanged: list.showHeading()
    }

    FileDialog {
        id: dialog

        title: "Import a statement"
        nameFilters: ["Statements (*.csv *.ofx *.qfx *.qif *.CSV *.OFX *.QFX *.QIF)", "All files (*)"]
        onAccepted: root.openFile(selectedFile.toString())
    }

    BottomSheet {
        id: sheet

        objectName: "statementImportSheet"
        maxHeightRatio: 0.92
        maxWidth: 880
        onClosed: root.finished(root._added)

        readonly property real room: (parent ? parent.height * maxHeightRatio : 700) - topPadding - bottomPadding

        ColumnLayout {
            width: parent.width
            spacing: 0

            ListView {
                id: list

                objectName: "statementRows"
                model: importModel
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                reuseItems: true
                keyNavigationEnabled: false
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, sheet.room - footer.implicitHeight)
                // The header holds focusable controls: Tab moves through them and then the rows.
                activeFocusOnTab: false

                // A file's heading grows once the file is read (its summary, wallets, columns),
                // which would leave the view scrolled into it: until the person scrolls, the view
                // keeps to the top of the heading.
                property bool keepHeading: true
                property bool pinning: false

                function pinHeading() {
                    pinning = true
                    contentY = originY
                    pinning = false
                }

                function showHeading() {
                    keepHeading = true
                    pinHeading()
                }

                onOriginYChanged: if (keepHeading) pinHeading()
                onContentHeightChanged: if (keepHeading) pinHeading()
                onHeightChanged: if (keepHeading) pinHeading()
                // Any other move (a drag, the wheel, the scroll bar) is the person's.
                onContentYChanged: if (keepHeading && !pinning && Math.abs(contentY - originY) > 0.5) keepHeading = false

                ScrollBar.vertical: ScrollBar {}

                header: StatementReviewHeader {
                    x: 28
                    width: list.width - 56
                    sheetModel: importModel
                    onChooseFile: dialog.open()
                }

                delegate: StatementReviewRow {
                    x: 28
                    width: list.width - 56
                    sheetModel: importModel
                    onCategoryRequested: (row, categoryId) => {
                        categorySheet.row = row
                        categorySheet.currentId = categoryId
                        categorySheet.open()
                    }
                }

                footer: Item {
                    width: list.width
                    height: 16
                }
            }

            Item {
                id: footer

                visible: importModel.loaded && importModel.count > 0
                implicitHeight: visible ? 76 : 0
                Layout.fillWidth: true

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.border
                    visible: list.contentHeight > list.height
                }

                RowLayout {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 28; rightMargin: 28 }
                    spacing: 12

                    OutlinedButton {
                        text: "Cancel"
                        Layout.preferredWidth: 140
                        onClicked: sheet.close()
                    }

                    FilledButton {
                        objectName: "statementAddButton"
                        text: importModel.addText
                        enabled: importModel.canAdd
                        iconName: "playlist_add"
                        Layout.fillWidth: true
                        onClicked: {
                            if (importModel.add() > 0) {
                                root._added = true
                                sheet.close()
                            }
                        }
                    }
                }
            }
        }
    }

    CategorySheet {
        id: categorySheet

        property int row: -1

        onChosen: categoryId => {
            if (sheet.opened)
                importModel.chooseCategory(row, categoryId)
        }
    }
}
