// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// "Your name": the dialog closes as soon as the name is acceptable; the service's answer
// comes later as a toast.
ModalDialog {
    id: root

    objectName: "nameDialog"
    heading: "Your name"
    onAboutToShow: form.prefill()
    onOpened: nameField.field.forceActiveFocus()

    NameForm {
        id: form

        onFailed: message => App.toasts.show(message, ToastCenter.Error)
    }

    function save() {
        if (form.save())
            root.close()
    }

    FormTextField {
        id: nameField

        objectName: "nameField"
        model: form.name
        label: "Full name"
        leadingIcon: "person"
        field.inputMethodHints: Qt.ImhPreferUppercase
        onSubmitted: root.save()
        Layout.fillWidth: true
    }

    buttons: [
        TextButton {
            text: "Cancel"
            onClicked: root.close()
        },
        FilledButton {
            text: "Save"
            leftPadding: 22
            rightPadding: 22
            onClicked: root.save()
        }
    ]
}
