import QtQuick
import Keltrum

// One page of the carousel: the clip fills it, and the button to play or download the game sits below it.
Item {
    id: slide

    Slide { videoPlayer: player; rawImage: view; slideButton: button; label: button }
    VideoPlayer { id: player }

    Rectangle {
        id: screen
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: button.top; bottomMargin: Theme.gapSmall }
        radius: Theme.radius
        color: Theme.night
        clip: true

        VideoView { id: view; anchors.fill: parent; player: player }
    }
    PillButton {
        id: button
        objectName: "Slide Button"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 180
        height: 52
        kind: PillButton.Gold
        text: "Play Now"
    }
}
