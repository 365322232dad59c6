import QtQuick
import Keltrum

// Lies over a view while it waits: the view dimmed, a spinner, and no input for what is beneath.
Rectangle {
    id: overlay

    property alias caption: label.text

    anchors.fill: parent
    color: Theme.shade
    visible: false
    onVisibleChanged: if (visible) fadeIn.restart()

    InputBlocker {}

    NumberAnimation on opacity { id: fadeIn; from: 0; to: 1; duration: Theme.smooth; running: false }

    Rectangle {
        anchors.centerIn: parent
        width: 132
        height: 132
        radius: Theme.radiusLarge
        color: Theme.night
        border { width: 2; color: Theme.feltDark }

        Spinner {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: label.text ? 20 : 34 }
            width: 64
            height: 64
        }
        Label {
            id: label
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 16 }
            horizontalAlignment: Text.AlignHCenter
            color: Theme.light
            font.pixelSize: Theme.textCaption
            visible: text !== ""
        }
    }
}
