// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// One subject of the Help page: its header, then a card of questions divided by thin lines.
Column {
    id: root

    property string title
    property string icon
    // [{question, answer}]
    property var questions: []

    spacing: 10

    SectionHeader {
        title: root.title
        width: parent.width
    }

    SurfaceCard {
        width: parent.width
        padding: 0

        Column {
            id: rows

            width: parent.width

            Repeater {
                model: root.questions

                Column {
                    required property var modelData
                    required property int index

                    width: rows.width

                    Divider {
                        visible: index > 0
                        width: parent.width
                    }

                    QuestionRow {
                        width: parent.width
                        question: modelData.question
                        answer: modelData.answer
                        icon: index === 0 ? root.icon : ""
                    }
                }
            }
        }
    }
}
