// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Picks a time of day on hour, minute and AM/PM wheels. Set hour (0-23) and minute, call
// open(); OK emits accepted(hour, minute), any other close emits rejected().
PickerFrame {
    id: root

    property alias hour: time.hour
    property alias minute: time.minute
    readonly property TimePickerState time: TimePickerState {
        id: time
    }

    signal accepted(int hour, int minute)
    signal rejected

    title: "Select time"
    onConfirmed: accepted(time.hour, time.minute)
    onDismissed: rejected()

    Text {
        objectName: "pickerHeadline"
        text: time.text
        color: Theme.onSurface
        font.family: Theme.displayFont
        font.pixelSize: 30
        font.weight: Font.Bold
        font.letterSpacing: -0.5
        Layout.fillWidth: true
    }

    Divider {
        Layout.fillWidth: true
        Layout.leftMargin: -24
        Layout.rightMargin: -24
    }

    Item {
        implicitHeight: wheels.implicitHeight
        Layout.fillWidth: true

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 44
            radius: 14
            color: Theme.surfaceMuted
        }

        Row {
            id: wheels

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            TimeWheel {
                objectName: "hourWheel"
                model: time.hourLabels
                currentIndex: time.hour12 - 1
                onCurrentIndexChanged: time.hour12 = currentIndex + 1
            }

            Text {
                text: ":"
                color: Theme.onSurface
                height: 180
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.displayFont
                font.pixelSize: 24
                font.weight: Font.Bold
            }

            TimeWheel {
                objectName: "minuteWheel"
                model: time.minuteLabels
                currentIndex: time.minute
                onCurrentIndexChanged: time.minute = currentIndex
            }

            TimeWheel {
                objectName: "periodWheel"
                model: time.periodLabels
                wrap: false
                currentIndex: time.pm ? 1 : 0
                onCurrentIndexChanged: time.pm = currentIndex === 1
            }
        }
    }
}
