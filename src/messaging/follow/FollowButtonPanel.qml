import QtQuick
import Keltrum

// The dashboard's follow button: the network's picture on its colour, the offer, and the reward beside a coin.
// Hidden until the follow feature has a network to offer.
Item {
    id: panel

    readonly property alias follow: follow

    implicitHeight: visible ? 60 : 0
    visible: false

    FollowButton {
        id: follow
        button: face
        rewardAmount: reward
        icon: picture
        fillColor: badge
        followText: caption
    }
    AbstractButton {
        id: face
        objectName: "Follow Button"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
        width: Math.min(parent.width, Theme.sheetWidth)
        height: 56
        scale: pressed ? 0.96 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.shade
            border { width: 2; color: Theme.glass }
        }
        Rectangle {
            id: badge
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            width: 46
            height: 46
            radius: width / 2

            Art { id: picture; anchors.centerIn: parent; width: 30; height: 30 }
        }
        Label {
            id: caption
            objectName: "Follow Text"
            anchors { left: badge.right; leftMargin: Theme.gap; right: prize.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            text: "Follow us"
            color: Theme.light
            font.pixelSize: Theme.textBody
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textCaption
            wrapMode: Text.NoWrap
        }
        Row {
            id: prize
            anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            spacing: 6

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "+"
                color: Theme.goldLight
                font.pixelSize: Theme.textLarge
            }
            Label {
                id: reward
                objectName: "Follow Reward"
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.goldLight
                font.pixelSize: Theme.textLarge
            }
            Art { anchors.verticalCenter: parent.verticalCenter; width: 34; height: 34; name: "dashboard/coin" }
        }
    }
}
