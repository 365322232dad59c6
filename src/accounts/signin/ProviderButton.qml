import QtQuick
import Keltrum

// A raised paper button for one way of signing in: a coloured disc with the way's picture, then its text.
AbstractButton {
    id: button

    // A white picture from assets/art/icons.
    property string icon
    property color accent: Theme.green

    implicitHeight: Theme.buttonHeight
    opacity: interactable ? 1 : Theme.disabledOpacity

    Rectangle {
        y: Theme.buttonDepth
        width: parent.width
        height: parent.height - y
        radius: Theme.radius
        color: Theme.paperEdge
    }
    Rectangle {
        y: button.pressed ? Theme.buttonDepth - 1 : 0
        width: parent.width
        height: parent.height - Theme.buttonDepth
        radius: Theme.radius
        color: Theme.paperShade

        Behavior on y { NumberAnimation { duration: Theme.quick } }

        Rectangle {
            id: disc
            x: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 2 * Theme.gapSmall
            height: width
            radius: width / 2
            color: button.accent

            Art {
                anchors.centerIn: parent
                width: Theme.iconSize - 2
                height: Theme.iconSize - 2
                name: button.icon ? `icons/${button.icon}` : ""
            }
        }
        Label {
            anchors { left: disc.right; right: parent.right; leftMargin: Theme.gapSmall; rightMargin: disc.width + Theme.gapSmall }
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: button.text
            font.pixelSize: Theme.textButton - 2
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textCaption
        }
    }
}
