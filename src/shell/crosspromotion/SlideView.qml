import QtQuick
import Keltrum

// One page of the carousel: the clip, square as it was made, with the button to play or download the game beside it.
Item {
    id: slide

    Slide { videoPlayer: player; rawImage: view; slideButton: button; label: button }
    VideoPlayer { id: player }

    Row {
        anchors.centerIn: parent
        height: parent.height
        spacing: Theme.gapLarge

        Rectangle {
            id: screen
            width: height
            height: parent.height
            color: Theme.night
            clip: true

            VideoView { id: view; anchors.fill: parent; player: player }
        }
        PillButton {
            id: button
            objectName: "Slide Button"
            anchors.verticalCenter: parent.verticalCenter
            width: 180
            height: 52
            kind: PillButton.Gold
            text: "Play Now"
        }
    }
}
