import QtQuick
import Keltrum

// A vector picture from assets/art, rasterised for the window's size. Give it a width and a height.
Image {
    property string name

    source: name ? `qrc:/art/${name}.svg` : ""
    sourceSize: Qt.size(Math.ceil(width * Stage.pixelRatio), Math.ceil(height * Stage.pixelRatio))
}
