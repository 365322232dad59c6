import QtQuick
import Keltrum

// A vector picture from assets/art, rasterised for the window's size. Give it a width and a height.
Image {
    property string name
    // Picture pixels for each pixel of the window.
    property real detail: 1

    source: name && width > 0 && height > 0 ? `qrc:/art/${name}.svg` : ""
    sourceSize: Qt.size(Math.ceil(width * Stage.pixelRatio * detail), Math.ceil(height * Stage.pixelRatio * detail))
}
