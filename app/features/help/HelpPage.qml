// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Help & support: questions and answers by subject, then how to reach us.
ScrollPage {
    id: root

    title: "Help & support"

    Repeater {
        model: HelpFaq.sections

        QuestionSection {
            required property var modelData

            width: root.contentWidth
            title: modelData.title
            icon: modelData.icon
            questions: modelData.questions
            bottomPadding: 10
        }
    }

    QuestionSection {
        width: root.contentWidth
        title: "Keyboard"
        icon: "keyboard"
        questions: [{
            question: "Which keys can I use?",
            answer: Shortcuts.all.map(s => s.keys + ": " + s.action).join("\n")
        }]
        bottomPadding: 10
    }

    SupportCard {
        width: root.contentWidth
    }

    Text {
        width: root.contentWidth
        topPadding: 4
        text: HelpFaq.versionLine(App.build.version, App.build.flavour)
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
