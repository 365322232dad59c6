import QtQuick
import Keltrum

// A banner of the more-games window: the game's picture on a paper tile, and its button below.
Item {
    id: tile

    // The picture's height as a share of its width.
    property real aspect: 120 / 232

    implicitHeight: frame.height + Theme.gapSmall + button.height
    transformOrigin: Item.Center

    Banner { bannerImg: picture; bannerBtn: button; bannerBtnLabel: button }

    Rectangle {
        id: frame
        width: parent.width
        height: Math.round(width * tile.aspect) + 8
        radius: Theme.radius
        color: Theme.paper

        Image {
            id: picture
            anchors { fill: parent; margins: 4 }
            fillMode: Image.PreserveAspectCrop
            asynchronous: false
        }
    }
    PillButton {
        id: button
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: Theme.gapSmall }
        width: Math.min(parent.width, 170)
        height: 48
        text: "Download"
    }
}
