// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The Activity section: every transaction of the active wallet, opened on all time. The
// period chip opens the period sheet, which here also offers all time.
TransactionsPage {
    id: root

    // The shell this section lives in.
    property var shell

    // Over the shell's backdrop, so that its edge beside the add button's column does not show.
    ownBackground: false

    onPeriodChipClicked: {
        periodSheet.current = root.model.period
        periodSheet.offerAllTime = true
        periodSheet.open()
    }

    PeriodSheet {
        id: periodSheet

        objectName: "activityPeriodSheet"
        onChosen: selection => root.model.period = selection
    }
}
