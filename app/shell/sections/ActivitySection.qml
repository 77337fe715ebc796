// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

EmptySection {
    title: "Activity"
    icon: "receipt_long"
    line: "Every expense, income and refund you record is listed here."
}
