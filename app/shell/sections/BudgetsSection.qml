// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

EmptySection {
    title: "Budgets"
    icon: "pie_chart"
    line: "Set monthly limits by category and watch them as you spend."
}
