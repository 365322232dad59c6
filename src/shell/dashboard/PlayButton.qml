import QtQuick
import Keltrum

// The big play button, with a tag that says what the play costs.
AbstractButton {
    id: button

    property string tag
    property color tagColor: Theme.green

    implicitWidth: 320
    implicitHeight: 92
    text: "Play"
    opacity: interactable ? 1 : Theme.disabledOpacity

    Rectangle {
        y: 8
        width: parent.width
        height: parent.height - y
        radius: height / 2
        color: Theme.goldDark
    }
    Rectangle {
        id: face
        y: button.pressed ? 6 : 0
        width: parent.width
        height: parent.height - 8
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.gold }
        }

        Behavior on y { NumberAnimation { duration: Theme.quick } }

        Rectangle {
            x: height
            y: 6
            width: parent.width - 2 * x
            height: 12
            radius: height / 2
            color: Theme.glass
        }
        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: width
                radius: width / 2
                color: Theme.ink

                Art { anchors.centerIn: parent; anchors.horizontalCenterOffset: 2; width: 30; height: 30; name: "icons/play" }
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text.toUpperCase()
                color: Theme.ink
                font.pixelSize: Theme.textTitle + 6
                font.letterSpacing: 3
            }
        }
    }
    Rectangle {
        anchors { right: parent.right; rightMargin: 26; top: parent.top; topMargin: -12 }
        width: tagLabel.implicitWidth + 2 * Theme.gap
        height: 28
        radius: height / 2
        color: button.tagColor
        border { width: 2; color: Theme.paper }
        visible: button.tag !== ""

        Label {
            id: tagLabel
            anchors.centerIn: parent
            text: button.tag
            color: Theme.light
            font.pixelSize: Theme.textCaption
            font.letterSpacing: 1
        }
    }
}
