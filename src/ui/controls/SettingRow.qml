import QtQuick
import Keltrum

// A line of a settings list: its text on the left and its children on the right. All of it is the button.
AbstractButton {
    id: row

    default property alias content: trailing.data

    implicitHeight: 68
    opacity: interactable ? 1 : Theme.disabledOpacity

    children: [
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: row.pressed ? Theme.paperEdge : Theme.paperShade
        },
        Label {
            x: Theme.gap + 4
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            font.pixelSize: Theme.textButton
        },
        Row {
            id: trailing
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap
        }
    ]
}
