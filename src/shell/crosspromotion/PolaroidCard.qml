import QtQuick
import Keltrum

// The promotional card: a clip in an instant-photo frame, a title above it and two lines below, tilted a little.
Item {
    id: card

    implicitWidth: 156
    implicitHeight: 190

    Polaroid { top: title; bottomLeft: left; bottomRight: right; videoPlayer: player; rawImage: view; button: tap }
    VideoPlayer { id: player }

    Item {
        anchors.fill: parent
        rotation: -3

        Rectangle { x: 3; y: 6; width: parent.width; height: parent.height; radius: 6; color: Theme.shade }
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: Theme.paper

            Label {
                id: title
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall; topMargin: 6 }
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.redDark
                font.pixelSize: Theme.textCaption
            }
            Rectangle {
                id: screen
                anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 4 }
                width: parent.width - 2 * Theme.gapSmall
                height: width
                color: Theme.night

                VideoView { id: view; anchors.fill: parent; player: player }
            }
            Label {
                id: left
                anchors { left: parent.left; right: parent.horizontalCenter; top: screen.bottom; margins: Theme.gapSmall; topMargin: 6 }
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Theme.textCaption - 2
            }
            Label {
                id: right
                anchors { left: parent.horizontalCenter; right: parent.right; top: screen.bottom; margins: Theme.gapSmall; topMargin: 6 }
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.greenDark
                font.pixelSize: Theme.textCaption - 2
            }
        }
    }
    AbstractButton { id: tap; objectName: "Polaroid Button"; anchors.fill: parent }
}
