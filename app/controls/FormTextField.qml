// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A filled text field that edits one field of a form and shows that field's message.
FilledTextField {
    id: root

    // The form's field this one edits.
    property FormField model

    width: parent ? parent.width : implicitWidth
    text: model ? model.text : ""
    errorText: model ? model.error : ""
    onTextChanged: if (model) model.text = text
}
