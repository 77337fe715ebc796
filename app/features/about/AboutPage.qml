// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// About: what Kovani is, what it does, how to begin, and who makes it.
ScrollPage {
    id: root

    title: "About"

    AboutHeader {
        width: root.contentWidth
    }

    Text {
        width: root.contentWidth
        topPadding: 6
        bottomPadding: 6
        text: "Kovani is a personal finance and expense tracker. Record what you earn and spend, set budgets and see where your money goes, in one or more currencies, synced safely to your own account."
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 15
        lineHeight: 1.45
        wrapMode: Text.Wrap
    }

    SectionHeader {
        width: root.contentWidth
        title: "Key features"
    }

    FeatureList {
        width: root.contentWidth
        lines: [
            "Income, expenses and refunds, with refunds reducing what counts as spent.",
            "A separate dashboard (wallet) for each currency, so totals are never mixed.",
            "Monthly budgets per category, with a clear warning as you near the limit.",
            "Reports for the month and the year, and a spending breakdown by category.",
            "Works offline and syncs to your account across your devices.",
            "Sign in with email and password; reset it or delete your account any time.",
            "Light and dark themes."
        ]
    }

    SectionHeader {
        width: root.contentWidth
        title: "Getting started"
    }

    StepList {
        width: root.contentWidth
        steps: [
            "Open Settings and check your first wallet, or add one for another currency.",
            "Tap the gold + button to add an expense, income or refund.",
            "Set a monthly limit for a category under Budgets.",
            "Watch Home and Reports fill in as you go."
        ]
    }

    MakerCard {
        width: root.contentWidth
    }
}
