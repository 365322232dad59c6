import QtQuick
import Keltrum

// Shows a video player's picture, as a raw image shows a render texture. The player brings an output here once it
// has media: the media module is loaded with the first video that a player prepares, not with the screen.
Item {
    id: view

    property VideoPlayer player

    onPlayerChanged: if (player) player.view = view
}
