import QtQuick
import Keltrum

// The player's public profile at the top of the account view: the avatar, "@user name" over the display name, and the
// button that opens the edit window. Without a profile it says that one is on its way, and cannot be edited.
Item {
    id: header

    readonly property alias avatar: avatarTile.handler
    readonly property alias userName: userNameLabel
    readonly property alias displayName: displayNameLabel
    readonly property alias editButton: edit
    readonly property alias profileItems: names
    readonly property alias noProfileItems: noProfile

    signal editPressed()

    implicitWidth: 480
    implicitHeight: 124

    Rectangle {
        y: 6
        width: parent.width
        height: parent.height - y
        radius: Theme.radiusLarge
        color: Theme.shade
    }
    Rectangle {
        id: card
        width: parent.width
        height: parent.height - 6
        radius: Theme.radiusLarge
        color: Theme.paper

        AvatarTile {
            id: avatarTile
            objectName: "Profile Avatar"
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 88
            height: 88
            pressable: false
        }
        Column {
            id: names
            objectName: "Profile Names"
            anchors { left: avatarTile.right; leftMargin: Theme.gap; right: edit.left; rightMargin: Theme.gapSmall }
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Label {
                id: userNameLabel
                objectName: "Profile User Name"
                width: parent.width
                font.pixelSize: Theme.textLarge
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Label {
                id: displayNameLabel
                objectName: "Profile Display Name"
                width: parent.width
                color: Theme.inkSoft
                font.pixelSize: Theme.textBody - 2
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
        Label {
            id: noProfile
            objectName: "No Profile"
            anchors { left: avatarTile.right; leftMargin: Theme.gap; right: edit.left; rightMargin: Theme.gapSmall }
            anchors.verticalCenter: parent.verticalCenter
            text: "Your profile appears here once your account has loaded."
            color: Theme.inkSoft
            font.pixelSize: Theme.textCaption + 2
            visible: false
        }
        IconButton {
            id: edit
            objectName: "Edit Profile Button"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            icon: "edit"
            color: Theme.green
            onClicked: header.editPressed()
        }
    }
}
