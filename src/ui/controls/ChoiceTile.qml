import QtQuick
import Keltrum

// One of several choices, showing its children. The chosen one is framed and ticked.
AbstractButton {
    id: tile

    property bool checked

    scale: pressed ? 0.96 : 1
    opacity: interactable ? 1 : Theme.disabledOpacity

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: tile.checked ? Theme.greenPale : Theme.paperShade
        border { width: tile.checked ? 3 : 0; color: Theme.green }
    }
    Rectangle {
        x: parent.width - width + 6
        y: -6
        z: 1
        width: 32
        height: width
        radius: width / 2
        color: Theme.green
        visible: tile.checked

        Art { anchors.centerIn: parent; width: 20; height: 20; name: "icons/check" }
    }
}
