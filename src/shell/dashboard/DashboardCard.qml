import QtQuick
import Keltrum

// A paper card of the dashboard with a picture on its left; its content goes to the right of the picture.
Item {
    id: card

    property alias art: picture.name
    default property alias content: body.data

    implicitHeight: 118

    Rectangle {
        y: 6
        width: parent.width
        height: parent.height - y
        radius: Theme.radiusLarge
        color: Theme.shade
    }
    Rectangle {
        width: parent.width
        height: parent.height - 6
        radius: Theme.radiusLarge
        color: Theme.paper

        Art {
            id: picture
            x: Theme.gap - 4
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: 84
        }
        Item {
            id: body
            anchors { left: picture.right; leftMargin: Theme.gapSmall; right: parent.right; rightMargin: Theme.gap }
            anchors { top: parent.top; bottom: parent.bottom }
        }
    }
}
