// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A filled field for money: the currency symbol in front of the text and a hint of the
// expected form, both once the label has moved up out of the way.
FilledTextField {
    id: root

    property string prefix
    property string hint

    field.leftPadding: symbol.visible ? symbol.width : 0
    field.placeholderText: field.activeFocus ? hint : ""
    field.placeholderTextColor: Theme.outline

    Text {
        id: symbol

        parent: root.field
        visible: root.field.activeFocus || root.text !== ""
        text: root.prefix
        color: Theme.onSurfaceVariant
        font: root.field.font
        anchors.verticalCenter: parent.verticalCenter
    }
}
