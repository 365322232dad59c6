import QtQuick
import Keltrum

// A round button with a picture from assets/art/icons, and its text, if any, as a caption below.
AbstractButton {
    id: button

    property string icon
    property color color: Theme.glass

    implicitWidth: Math.max(disc.width, caption.implicitWidth)
    implicitHeight: disc.height + (text ? caption.height + caption.anchors.topMargin : 0)
    opacity: interactable ? 1 : Theme.disabledOpacity

    Behavior on opacity { NumberAnimation { duration: Theme.quick } }

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.touchTarget
        height: width
        radius: width / 2
        color: button.color
        scale: button.pressed ? 0.88 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Art {
            anchors.centerIn: parent
            width: Theme.iconSize
            height: Theme.iconSize
            name: `icons/${button.icon}`
        }
    }
    Label {
        id: caption
        anchors { top: disc.bottom; topMargin: 2; horizontalCenter: parent.horizontalCenter }
        text: button.text
        color: Theme.light
        font.pixelSize: Theme.textCaption
    }
}
