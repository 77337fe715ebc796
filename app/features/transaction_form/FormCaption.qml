// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A small caption above a group of the form.
Text {
    color: Theme.onSurfaceVariant
    font.family: Theme.bodyFont
    font.pixelSize: 13
    font.weight: Font.DemiBold
}
