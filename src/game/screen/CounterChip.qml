import QtQuick
import Keltrum

// One of the play screen's two counters.
Rectangle {
    id: chip

    property string icon
    property string caption
    property alias value: valueLabel.text

    width: 136
    height: Theme.touchTarget
    radius: height / 2
    color: Theme.shade

    Art {
        id: picture
        x: Theme.gap - 2
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSize
        height: Theme.iconSize
        name: `icons/${chip.icon}`
        opacity: 0.8
    }
    // Stacked by bindings rather than a Column: a positioner lays out while the picture is being prepared, and a
    // width that changes there asks for a second picture, which would double the cost of the clock's every tick.
    Item {
        anchors { left: picture.right; leftMargin: Theme.gapSmall + 2; verticalCenter: parent.verticalCenter }
        width: Math.max(captionLabel.width, valueLabel.width)
        height: captionLabel.height + valueLabel.height - 4

        Label { id: captionLabel; text: chip.caption; color: Theme.lightSoft; font.pixelSize: Theme.textCaption }
        Label { id: valueLabel; y: captionLabel.height - 4; color: Theme.light; font.pixelSize: Theme.textButton }
    }
}
