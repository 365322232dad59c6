import QtQuick
import QtQuick.Layouts
import Keltrum

// The phone's short notice that slides in at the top of the screen while `shows`; a tap raises `tapped`.
Item {
    id: notice

    property bool shows: false
    /// Which part of the phone it comes from, above the title.
    property string source
    property string title
    /// A second line under the title; none when empty.
    property string body
    property string iconName
    property color iconColor: Theme.felt
    property real iconRadius: 12
    property real iconSize: 36
    property alias cardName: card.objectName

    signal tapped()

    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: card.height + 2 * Theme.gapSmall
    visible: card.y > -card.height

    AbstractButton {
        id: card
        x: Theme.gapSmall
        y: notice.shows ? Theme.gapSmall : -height - Theme.gapSmall
        width: parent.width - 2 * Theme.gapSmall
        height: notice.body ? 84 : 76
        text: notice.shows ? notice.title : ""
        // While it slides away its notification is gone already.
        interactable: notice.shows
        onClicked: notice.tapped()

        Behavior on y { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutCubic } }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: card.pressed ? Theme.paperShade : Theme.paper
            border.color: Theme.paperEdge
            border.width: 1
        }
        Rectangle {
            id: icon
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            radius: notice.iconRadius
            color: notice.iconColor

            Art { anchors.centerIn: parent; width: notice.iconSize; height: notice.iconSize; name: notice.iconName }
        }
        ColumnLayout {
            anchors { left: icon.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: notice.source
                color: Theme.inkSoft
                font.pixelSize: Theme.textCaption
                font.weight: Font.Medium
            }
            Label {
                Layout.fillWidth: true
                text: card.text
                font.pixelSize: Theme.textCaption + 3
                font.weight: Font.Bold
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: notice.body !== ""
                text: notice.shows ? notice.body : ""
                color: Theme.inkSoft
                font.pixelSize: Theme.textCaption + 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }
}
