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
    Column {
        anchors { left: picture.right; leftMargin: Theme.gapSmall + 2; verticalCenter: parent.verticalCenter }
        spacing: -4

        Label { text: chip.caption; color: Theme.lightSoft; font.pixelSize: Theme.textCaption }
        Label { id: valueLabel; color: Theme.light; font.pixelSize: Theme.textButton }
    }
}
