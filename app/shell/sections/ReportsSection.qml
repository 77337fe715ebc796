// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

EmptySection {
    title: "Reports"
    icon: "bar_chart"
    line: "See where your money goes, month by month and across the year."
}
