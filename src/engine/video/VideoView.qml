import QtQuick
import Keltrum

// Shows a video player's picture, as a raw image shows a render texture. The media module is loaded with the first
// video that a player prepares, not with the screen.
Item {
    id: view

    property VideoPlayer player

    Loader {
        anchors.fill: parent
        active: view.player !== null && view.player.hasMedia
        source: "VideoSurface.qml"
        onLoaded: {
            item.stretches = Qt.binding(() => view.player.aspectRatio === VideoPlayer.Stretch)
            view.player.output = item
        }
    }
}
