import QtQuick
import Keltrum

// The promotional card: a clip in an instant-photo frame, a title above it and two lines below, tilted a little.
Item {
    id: card

    implicitWidth: 184
    implicitHeight: frame.height

    Polaroid { top: title; bottomLeft: left; bottomRight: right; videoPlayer: player; rawImage: view; button: tap }
    VideoPlayer { id: player }

    Item {
        anchors.fill: parent
        rotation: -3

        Rectangle { x: 3; y: 6; width: frame.width; height: frame.height; radius: 6; color: Theme.shade }
        Rectangle {
            id: frame
            width: parent.width
            height: bottomLine.y + bottomLine.height + Theme.gapSmall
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
            // The two lines share the width below the picture as their lengths ask, the left one first.
            Item {
                id: bottomLine
                anchors { left: screen.left; right: screen.right; top: screen.bottom; topMargin: 6 }
                height: left.implicitHeight

                Label {
                    id: left
                    width: Math.min(implicitWidth, parent.width - Math.min(right.implicitWidth, parent.width / 2) - Theme.gapSmall)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Theme.textCaption - 3
                }
                Label {
                    id: right
                    anchors.right: parent.right
                    width: Math.min(implicitWidth, parent.width - left.width - Theme.gapSmall)
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.greenDark
                    font.pixelSize: Theme.textCaption - 3
                }
            }
        }
    }
    AbstractButton { id: tap; objectName: "Polaroid Button"; anchors.fill: parent }
}
