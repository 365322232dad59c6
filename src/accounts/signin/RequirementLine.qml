import QtQuick
import Keltrum

// One rule of a new password: a tick once it holds, and its text in the colour that the controller gives it.
Row {
    id: line

    property alias text: label.text
    property color color: unmetColor
    property color metColor: Theme.greenDark
    property color unmetColor: Theme.inkSoft
    readonly property bool met: Qt.colorEqual(color, metColor)

    spacing: Theme.gapSmall

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: width / 2
        color: line.met ? Theme.green : "transparent"
        border { width: 2; color: line.met ? Theme.green : Theme.paperEdge }

        Behavior on color { ColorAnimation { duration: Theme.quick } }

        Art {
            anchors.centerIn: parent
            width: 14
            height: 14
            name: "icons/check"
            visible: line.met
            asynchronous: false
        }
    }
    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        color: line.color
        font.pixelSize: Theme.textCaption + 2
        wrapMode: Text.NoWrap
    }
}
