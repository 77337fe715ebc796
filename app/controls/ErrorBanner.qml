// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

Banner {
    icon: "error"
    tone: Theme.expense
}
