import QtQuick
import QtQuick.Layouts
import Keltrum

// One mail in the simulated phone's mailbox: a dot while it is unread, its subject, and whom and when it went to.
AbstractButton {
    id: row

    required property var modelData
    readonly property var mail: modelData

    objectName: `Mail ${mail.subject}`
    text: mail.subject
    implicitHeight: 68

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: row.pressed ? Theme.paperEdge : Theme.paperShade
    }
    Rectangle {
        id: dot
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 6
        color: row.mail.isUnread ? Theme.green : "transparent"
    }
    ColumnLayout {
        anchors { left: dot.right; leftMargin: Theme.gapSmall; right: time.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        spacing: 0

        Label {
            Layout.fillWidth: true
            text: row.mail.subject
            font.pixelSize: Theme.textCaption + 3
            font.weight: row.mail.isUnread ? Font.Bold : Font.Medium
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            text: `To ${row.mail.to}`
            color: Theme.inkSoft
            font.pixelSize: Theme.textCaption
            font.weight: Font.Medium
            wrapMode: Text.NoWrap
            elide: Text.ElideMiddle
        }
    }
    Label {
        id: time
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        text: row.mail.time
        color: Theme.inkSoft
        font.pixelSize: Theme.textCaption
    }
}
