// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The Activity section: every transaction of the active wallet, opened on all time.
TransactionsPage {
    id: root

    // The shell this section lives in.
    property var shell
}
