import QtQuick
import Keltrum

// A sign-in provider's line: its name, whether the account signs in with it, and the button that links or unlinks
// it. The controller sets the state's text and the button's `art`, "unlink" or "link".
Rectangle {
    id: row

    property alias name: title.text
    property string icon
    readonly property alias button: action
    readonly property alias stateLabel: status

    implicitHeight: 72
    radius: Theme.radius
    color: Theme.paperShade

    Rectangle {
        id: badge
        x: Theme.gapSmall + 4
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: width / 2
        color: action.art === "unlink" ? Theme.green : Theme.inkSoft

        Art { anchors.centerIn: parent; width: 24; height: 24; name: row.icon ? `icons/${row.icon}` : "" }
    }
    Column {
        anchors { left: badge.right; leftMargin: Theme.gap; right: action.left; rightMargin: Theme.gapSmall }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Label {
            id: title
            width: parent.width
            font.pixelSize: Theme.textBody
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Label {
            id: status
            objectName: row.objectName ? row.objectName + " State" : ""
            width: parent.width
            color: action.art === "unlink" ? Theme.greenDark : Theme.inkSoft
            font.pixelSize: Theme.textCaption
            wrapMode: Text.NoWrap
        }
    }
    PillButton {
        id: action

        property string art

        objectName: row.objectName ? row.objectName + " Button" : ""
        anchors { right: parent.right; rightMargin: Theme.gapSmall + 2; verticalCenter: parent.verticalCenter }
        width: 112
        height: 50
        kind: art === "unlink" ? PillButton.Secondary : PillButton.Primary
        text: art === "unlink" ? "Unlink" : "Link"
    }
}
