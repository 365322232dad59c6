import QtQuick
import Keltrum

// The dashboard's way into the notification centre, with the count of new messages on its badge.
IconButton {
    id: button
    objectName: "Notification Centre Button"

    property alias badge: badge
    property alias count: count

    icon: "mail"

    Rectangle {
        id: badge
        objectName: "Notification Centre Badge"
        anchors { right: parent.right; top: parent.top; rightMargin: -4; topMargin: -4 }
        width: Math.max(24, count.implicitWidth + Theme.gapSmall)
        height: 24
        radius: height / 2
        color: Theme.red
        border { width: 2; color: Theme.paper }
        visible: false

        Label {
            id: count
            objectName: "Notification Centre Count"
            anchors.centerIn: parent
            color: Theme.light
            font.pixelSize: Theme.textCaption
            wrapMode: Text.NoWrap
        }
    }
}
