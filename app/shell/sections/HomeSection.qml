// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

EmptySection {
    title: "Home"
    icon: "space_dashboard"
    line: "Your dashboard fills in as you add transactions."
}
