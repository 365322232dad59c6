import QtQuick
import Keltrum

// One country in the list: its name, and its code in a small tag on the right.
AbstractButton {
    id: row

    objectName: `Country ${name.text}`
    width: parent ? parent.width : 0
    height: 56
    onClicked: option.OnButtonPressed()

    CountryOption { id: option; countryName: name; countryCode: code }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: row.pressed ? Theme.paperShade : "transparent"
    }
    Label {
        id: name
        anchors { left: parent.left; leftMargin: Theme.gap; right: tag.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        font.pixelSize: Theme.textBody
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Rectangle {
        id: tag
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: code.implicitWidth + 2 * Theme.gapSmall
        height: 28
        radius: 14
        color: Theme.paperShade

        Label {
            id: code
            anchors.centerIn: parent
            color: Theme.inkSoft
            font.pixelSize: Theme.textCaption
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.gap; rightMargin: Theme.gap }
        height: 1
        color: Theme.paperShade
    }
}
