// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtCore
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Kovani

// The Reports section: one period under four sections (overview, categories, trends and
// investments), each made of report cards. A request from elsewhere shows its period on the
// Overview; "PDF" exports the period shown, or all time on Investments.
Item {
    id: root

    readonly property alias model: reports
    // What the Investments section shows; the shell hands it in.
    property Component investmentsView
    readonly property bool wide: width >= 1000

    // Shows a request's period on the Overview, whatever was open; the same request again
    // is taken again, since the page may have moved away from it.
    function showRequest(request) {
        reports.request = request
    }

    objectName: "reportsPage"

    ReportsPageModel {
        id: reports
    }

    TrendsModel {
        id: trends

        period: reports.period
    }

    ExportRunner {
        id: runner

        objectName: "reportsExportRunner"
        onSaveLocationRequested: (label, extension, suggestedName) => {
            saveDialog.nameFilters = [label + " (*." + extension + ")"]
            saveDialog.defaultSuffix = extension
            saveDialog.selectedFile = saveDialog.currentFolder + "/" + suggestedName
            saveDialog.open()
        }
    }

    FileDialog {
        id: saveDialog

        fileMode: FileDialog.SaveFile
        title: "Save the report"
        currentFolder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
        onAccepted: runner.chooseLocation(selectedFile)
        onRejected: runner.chooseLocation("")
    }

    Flickable {
        id: scroller

        objectName: "reportsScroller"
        anchors.fill: parent
        contentHeight: content.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        FollowFocus {
            flickable: scroller
        }

        ColumnLayout {
            id: content

            x: 24
            y: 8
            width: scroller.width - 48
            spacing: 16

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                Text {
                    text: "Reports"
                    color: Theme.onSurface
                    font.family: Theme.displayFont
                    font.pixelSize: 28
                    font.weight: Font.Bold
                    font.letterSpacing: -0.6
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    Layout.fillWidth: true
                }

                TextButton {
                    objectName: "reportsPdf"
                    text: "PDF"
                    iconName: "picture_as_pdf"
                    enabled: !runner.busy
                    onClicked: runner.run(ExportRunner.Pdf, reports.exportPeriod)
                }
            }

            ReportsTabs {
                objectName: "reportsTabs"
                sections: reports.sections
                currentIndex: reports.section
                Layout.fillWidth: true
                onPicked: index => reports.section = index
            }

            PeriodSelector {
                objectName: "reportsPeriod"
                visible: reports.section !== ReportsSections.Investments
                selection: reports.period
                offerAllTime: true
                Layout.fillWidth: true
                Layout.maximumWidth: 420
                onChosen: selection => reports.period = selection
            }

            Text {
                visible: reports.section === ReportsSections.Trends
                text: "The monthly charts always show the last 12 months; the weekday chart follows this period."
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            FadeOnChange {
                key: reports.section
                implicitHeight: bodies.implicitHeight
                Layout.fillWidth: true

                // A plain column: each body takes the page's width by binding, so a body whose
                // height follows its width never sends the outer layout round again.
                Column {
                    id: bodies

                    width: parent.width

                    ReportsOverview {
                        objectName: "reportsOverview"
                        visible: reports.section === ReportsSections.Overview
                        page: reports
                        width: bodies.width
                    }

                    ColumnLayout {
                        objectName: "reportsCategories"
                        visible: reports.section === ReportsSections.Categories
                        spacing: 16
                        width: bodies.width

                        ReportPair {
                            firstTitle: "Where the money went"
                            secondTitle: "Compared with the period before"
                            stretchFirst: true
                            Layout.fillWidth: true
                            first: [
                                SpendingExplorer {
                                    objectName: "reportsExplorer"
                                    period: reports.period
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                }
                            ]
                            second: [
                                CategoryComparisonCard {
                                    objectName: "comparisonCard"
                                    period: reports.period
                                    Layout.fillWidth: true
                                }
                            ]
                        }

                        SectionHeader {
                            title: "Category totals"
                            Layout.fillWidth: true
                        }

                        TotalsBreakdownCard {
                            objectName: "categoryTotalsCard"
                            period: reports.period
                            startView: TotalsBreakdownModel.Category
                            Layout.fillWidth: true
                        }
                    }

                    ColumnLayout {
                        objectName: "reportsTrends"
                        visible: reports.section === ReportsSections.Trends
                        spacing: 16
                        width: bodies.width

                        SectionHeader {
                            title: "Monthly spending by category"
                            Layout.fillWidth: true
                        }

                        SurfaceCard {
                            padding: 16
                            implicitHeight: monthly.implicitHeight + 2 * padding
                            Layout.fillWidth: true

                            StackedSpendingChart {
                                id: monthly

                                objectName: "monthlyStacked"
                                width: parent.width
                                chart: trends.monthly
                                currency: trends.currency
                            }
                        }

                        ReportPair {
                            firstTitle: "Income vs spending, 12 months"
                            secondTitle: "Spending by weekday · " + reports.period.title
                            stretchFirst: true
                            stretchSecond: true
                            Layout.fillWidth: true
                            first: [
                                YearLineCard {
                                    model: trends
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                }
                            ]
                            second: [
                                WeekdayCard {
                                    objectName: "weekdayCard"
                                    model: trends
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                }
                            ]
                        }
                    }

                    Loader {
                        objectName: "reportsInvestments"
                        visible: reports.section === ReportsSections.Investments
                        active: reports.section === ReportsSections.Investments && root.investmentsView !== null
                        sourceComponent: root.investmentsView
                        width: bodies.width
                        height: item ? item.implicitHeight : 0
                    }
                }
            }
        }
    }
}
