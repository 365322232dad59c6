import QtQuick
import Keltrum

// A picture the size of a card. Cards rest between pixels, where only a finer picture stays sharp.
Art {
    anchors.fill: parent
    detail: Stage.pixelRatio < 2 ? 2 : 1
}
