// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Dialogs
import Kovani

// Lets the user pick a photo of a receipt and hands over its bytes, ready to keep.
Item {
    id: root

    // Bytes of the picked photo, re-encoded; a failed pick shows a message and emits nothing.
    signal picked(var bytes)

    function pick() {
        // The dialog looks for its window once, when created; a picker made before its sheet
        // was in a window would otherwise never open (Qt Quick draws the dialog in that window
        // where the desktop offers none).
        dialog.parentWindow = root.Window.window
        dialog.open()
    }

    // Takes a chosen file as if picked; what the dialog calls, and tests.
    function take(fileUrl) {
        const bytes = loader.load(fileUrl)
        if (bytes.byteLength > 0)
            root.picked(bytes)
    }

    ReceiptPhotoLoader {
        id: loader
    }

    FileDialog {
        id: dialog

        title: "Choose a photo of the receipt"
        nameFilters: ["Images (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic)"]
        onAccepted: root.take(selectedFile)
    }
}
