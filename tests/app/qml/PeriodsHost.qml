// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A plain page with a period control and a period sheet of its own; what the sheet hands back
// lands in `received`, the way a screen's view model would take it.
Rectangle {
    id: root

    property alias sheet: sheet
    property alias selector: selector
    property periodSelection received

    color: Theme.background

    PeriodSelector {
        id: selector

        objectName: "periodSelector"
        x: 32
        y: 32
        width: 300
    }

    PeriodSheet {
        id: sheet

        onChosen: selection => root.received = selection
    }
}
