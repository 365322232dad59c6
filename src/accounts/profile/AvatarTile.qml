import QtQuick
import Keltrum

// One avatar: its round picture, a gold ring and a tick while it is the chosen one, and a spinner while it loads.
Item {
    id: tile

    property alias handler: handler
    // Whether a press shows; off for a tile that only shows an avatar.
    property bool pressable: true

    implicitWidth: 96
    implicitHeight: 96
    scale: pressable && handler.pointerDown ? 0.92 : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    Item {
        id: mark
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.goldLight
            border { width: Math.max(3, tile.width * 0.045); color: Theme.goldDark }
        }
        Rectangle {
            x: parent.width * 0.72
            y: parent.height * 0.72
            z: 1
            width: Math.max(22, parent.width * 0.3)
            height: width
            radius: width / 2
            color: Theme.green
            border { width: 2; color: Theme.paper }

            Art { anchors.centerIn: parent; width: parent.width * 0.62; height: width; name: "icons/check" }
        }
    }
    Image {
        id: picture
        anchors { fill: parent; margins: tile.width * 0.06 }
        fillMode: Image.PreserveAspectFit
        // Decoded at the size it shows, so it needs no smaller copies; without a graphics card, making them took
        // about 90 ms of the first dashboard frame.
        sourceSize: Qt.size(Math.ceil(width * Stage.pixelRatio), Math.ceil(height * Stage.pixelRatio))
        smooth: true
    }
    Spinner {
        id: spinner
        objectName: "Avatar Spinner"
        anchors.centerIn: parent
        width: tile.width * 0.42
        height: width
        color: Theme.light
        visible: false
    }

    UserAvatarHandler {
        id: handler
        image: picture
        selected: mark
        selfLoadingSpinner: spinner
        unavailable: "qrc:/art/avatars/unavailable.svg"
    }
}
