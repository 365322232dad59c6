import QtQuick
import Keltrum

// A vector picture from assets/art, rasterised for the window's size. Give it a width and a height.
// Pictures rasterise on Qt's picture thread, so a new screen of them costs its frame little; one that changes in
// front of the player sets `asynchronous: false`, or it would be blank for a frame while the new one is drawn.
Image {
    property string name
    // Picture pixels for each pixel of the window.
    property real detail: 1

    asynchronous: true
    source: name && width > 0 && height > 0 ? `qrc:/art/${name}.svg` : ""
    sourceSize: Qt.size(Math.ceil(width * Stage.pixelRatio * detail), Math.ceil(height * Stage.pixelRatio * detail))
}
