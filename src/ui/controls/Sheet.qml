import QtQuick
import QtQuick.Layouts
import Keltrum

// A paper card with an optional picture, title and message, then its children in a column.
Item {
    id: sheet

    property string art
    property alias title: titleLabel.text
    property alias message: messageLabel.text
    default property alias content: column.data

    implicitWidth: Theme.sheetWidth
    implicitHeight: column.y + column.implicitHeight + Theme.gapLarge

    Rectangle {
        y: Theme.gapSmall
        width: parent.width
        height: parent.height
        radius: Theme.radiusLarge
        color: Theme.paperEdge
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.paper
    }
    Art {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        width: 144
        height: 144
        name: sheet.art
    }
    ColumnLayout {
        id: column
        x: Theme.gapLarge
        y: sheet.art ? picture.height / 2 + Theme.gapSmall : Theme.gapLarge
        width: parent.width - 2 * x
        spacing: Theme.gap

        Label {
            id: titleLabel
            Layout.fillWidth: true
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textTitle
        }
        Label {
            id: messageLabel
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapSmall
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
        }
    }
}
