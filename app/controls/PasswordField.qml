// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A password field: hidden text behind a lock icon, and an eye button that shows it.
FormTextField {
    id: root

    property bool revealed: false

    leadingIcon: "lock"
    echoMode: revealed ? TextInput.Normal : TextInput.Password
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase

    trailing: RoundIconButton {
        objectName: "passwordToggle"
        width: 36
        height: 36
        focusPolicy: Qt.NoFocus
        iconName: root.revealed ? "visibility_off" : "visibility"
        tooltip: root.revealed ? "Hide password" : "Show password"
        onClicked: root.revealed = !root.revealed
    }
}
