// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

Banner {
    icon: "info"
    tone: Theme.primary
}
