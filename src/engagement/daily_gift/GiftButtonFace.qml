import QtQuick
import Keltrum

// The face of the holiday gift's buttons: a festive bar with the gift, its caption, and room on the right for the day
// or the time left.
AbstractButton {
    id: face

    property string gift
    property string caption
    property string detail
    // For the gift that is not ready yet.
    property bool dimmed: false

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: parent ? Math.min(parent.width, Theme.sheetWidth) : Theme.sheetWidth
    height: 64
    scale: pressed ? 0.96 : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: face.dimmed ? "#5f6f6c" : Theme.red }
            GradientStop { position: 1; color: face.dimmed ? "#3f4b49" : Theme.redDark }
        }
        border { width: 2; color: face.dimmed ? Theme.glass : Theme.gold }
    }
    Art {
        id: picture
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        name: face.gift
        opacity: face.dimmed ? 0.7 : 1
    }
    Column {
        anchors { left: picture.right; leftMargin: Theme.gapSmall; right: parent.right; rightMargin: 110; verticalCenter: parent.verticalCenter }

        Label {
            width: parent.width
            text: face.caption
            color: Theme.light
            font.pixelSize: Theme.textBody
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Label {
            width: parent.width
            visible: text !== ""
            text: face.detail
            color: face.dimmed ? Theme.lightSoft : Theme.goldLight
            font.pixelSize: Theme.textCaption
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
}
