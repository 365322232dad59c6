import QtQuick
import QtQuick.Layouts
import Keltrum

// The phone's short notice at the top of the screen when a mail arrives. A tap opens it in the mailbox.
Item {
    id: notice

    property DeviceMailbox mailbox
    readonly property var mail: mailbox ? mailbox.notice : ({})
    readonly property bool shows: mail.id !== undefined

    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: card.height + 2 * Theme.gapSmall
    visible: card.y > -card.height

    AbstractButton {
        id: card
        objectName: "Mail Notice"
        x: Theme.gapSmall
        y: notice.shows ? Theme.gapSmall : -height - Theme.gapSmall
        width: parent.width - 2 * Theme.gapSmall
        height: 76
        text: notice.shows ? notice.mail.subject : ""
        onClicked: notice.mailbox.OpenNotice()

        Behavior on y { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutCubic } }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: card.pressed ? Theme.paperShade : Theme.paper
            border.color: Theme.paperEdge
            border.width: 1
        }
        Rectangle {
            id: badge
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            radius: 22
            color: Theme.green

            Art { anchors.centerIn: parent; width: 26; height: 26; name: "icons/mail" }
        }
        ColumnLayout {
            anchors { left: badge.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: "Mail · simulated phone"
                color: Theme.inkSoft
                font.pixelSize: Theme.textCaption
                font.weight: Font.Medium
            }
            Label {
                Layout.fillWidth: true
                text: card.text
                font.pixelSize: Theme.textCaption + 3
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }
}
