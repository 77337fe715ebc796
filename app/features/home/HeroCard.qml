// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The period's net cash flow on the wallet's gradient: the net counting up, whether the period
// saved or overspent with its count and a six-month sparkline, and the figures behind the net.
Item {
    id: root

    // HomeModel.hero.
    property var hero: ({})
    readonly property string currency: hero.currency || "INR"

    objectName: "heroCard"
    implicitHeight: column.implicitHeight + 40
    Accessible.role: Accessible.Grouping
    Accessible.name: (hero.title || "") + ", " + net.Accessible.name

    DiagonalGradient {
        anchors.fill: parent
        radius: 20
        start: root.hero.gradientStart || "#1D4ED8"
        end: root.hero.gradientEnd || "#0B1B3F"
        middle: Qt.tint(start, Qt.rgba(end.r, end.g, end.b, 0.45))
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 10

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            Text {
                objectName: "heroTitle"
                text: root.hero.title || ""
                color: Qt.rgba(1, 1, 1, 0.85)
                font.family: Theme.bodyFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Rectangle {
                implicitWidth: code.implicitWidth + 16
                implicitHeight: code.implicitHeight + 6
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.18)

                Text {
                    id: code

                    anchors.centerIn: parent
                    text: root.currency
                    color: "white"
                    font.family: Theme.bodyFont
                    font.pixelSize: 12
                    font.weight: Font.Bold
                }
            }
        }

        AnimatedMoney {
            id: net

            objectName: "heroNet"
            amountMinor: root.hero.net || 0
            currency: root.currency
            showSign: true
            color: "white"
            font.family: Theme.displayFont
            font.pixelSize: 38
            font.weight: Font.Bold
            font.letterSpacing: -0.8
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 6
            Layout.fillWidth: true

            Icon {
                name: root.hero.saving === false ? "trending_down" : "trending_up"
                size: 18
                color: "white"
            }

            Text {
                objectName: "heroStatus"
                text: root.hero.status || ""
                color: Qt.rgba(1, 1, 1, 0.9)
                font.family: Theme.bodyFont
                font.pixelSize: 13
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Sparkline {
                objectName: "heroSparkline"
                values: root.hero.spark || []
                color: "white"
                Layout.preferredWidth: 96
                Layout.preferredHeight: 36
            }
        }

        Flow {
            spacing: 8
            Layout.fillWidth: true
            Layout.topMargin: 4

            HeroFigure {
                label: "Income"
                icon: "south_west"
                amountMinor: root.hero.income || 0
                currency: root.currency
            }

            HeroFigure {
                label: "Spent (net)"
                icon: "north_east"
                amountMinor: root.hero.spentNet || 0
                currency: root.currency
            }

            HeroFigure {
                objectName: "heroInvested"
                visible: (root.hero.invested || 0) !== 0
                label: "Invested"
                icon: "trending_up"
                amountMinor: root.hero.invested || 0
                currency: root.currency
            }
        }
    }
}
