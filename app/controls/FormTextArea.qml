// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// Several lines of text in a form (a note, pasted messages): wrapped, in the theme's colours,
// Enter starting a new line. Tab and Shift+Tab move between the controls as everywhere else,
// since a tab character is never wanted here.
TextArea {
    wrapMode: TextEdit.Wrap
    color: Theme.onSurface
    selectionColor: Theme.primaryContainer
    selectedTextColor: Theme.onPrimaryContainer
    font.family: Theme.bodyFont
    background: null
    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
}
