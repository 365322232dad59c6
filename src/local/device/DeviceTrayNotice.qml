import QtQuick
import QtQuick.Layouts
import Keltrum

// The phone's short notice at the top of the screen when a notification appears. A tap opens the app from it.
Item {
    id: notice

    property NotificationTray tray
    readonly property var entry: tray ? tray.notice : ({})
    readonly property bool shows: entry.id !== undefined

    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: card.height + 2 * Theme.gapSmall
    visible: card.y > -card.height

    AbstractButton {
        id: card
        objectName: "Notification Notice"
        x: Theme.gapSmall
        y: notice.shows ? Theme.gapSmall : -height - Theme.gapSmall
        width: parent.width - 2 * Theme.gapSmall
        height: 84
        text: notice.shows ? notice.entry.title : ""
        onClicked: notice.tray.Tap(notice.entry.id)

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
            radius: 12
            color: Theme.felt

            Art { anchors.centerIn: parent; width: 36; height: 36; name: "logo" }
        }
        ColumnLayout {
            anchors { left: icon.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: "Keltrum Solitaire · simulated phone"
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
                text: notice.shows ? notice.entry.text : ""
                color: Theme.inkSoft
                font.pixelSize: Theme.textCaption + 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }
}
