import QtQuick
import QtQuick.Layouts
import Keltrum

// The follow feature's windows over the dashboard: the confirmation before the player leaves for the network's page,
// the thank-you window once the reward is granted, and the wait between them.
Item {
    id: windows

    /// The dashboard's follow button, and its balance text and coin, which the reward counts up and flies to.
    property FollowButton button
    property Item points
    property Item coin

    anchors.fill: parent

    FollowButtonManager {
        id: manager
        followButton: windows.button
        alertWindow: confirmation
        alertIcon: confirmationIcon
        alertFill: confirmationFill
        alertAmount: confirmationAmount
        alertMessage: confirmation.messageLabel
        alertBanner: banner
        alertOpenButton: open
        rewardWindow: thanks
        rewardTitle: thanksTitle
        rewardAmount: thanksAmount
        rewardButton: collect
        rewardSound: collectSound
        numPoints: windows.points
        loadScreen: busy
        coinAnimation: coins
        medias: [
            FollowButtonMedia { networkName: "instagram"; icon: "icons/camera"; url: "/pages/social"; color: "#c13584"; allowFollow: true }
        ]
    }

    Dialog {
        id: confirmation
        objectName: "Follow Confirmation"

        readonly property alias messageLabel: confirmationMessage

        Label {
            id: banner
            objectName: "Follow Banner"
            Layout.fillWidth: true
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textTitle
        }
        Rectangle {
            id: confirmationFill
            Layout.alignment: Qt.AlignHCenter
            width: 72
            height: 72
            radius: width / 2

            Art { id: confirmationIcon; anchors.centerIn: parent; width: 40; height: 40 }
        }
        Label {
            id: confirmationMessage
            objectName: "Follow Message"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.inkSoft
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Art { anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; name: "dashboard/coin" }
            Label {
                id: confirmationAmount
                objectName: "Follow Offer"
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.goldDark
                font.pixelSize: Theme.textLarge
            }
        }
        PillButton {
            id: open
            objectName: "Follow Open"
            Layout.fillWidth: true
            text: "Open"
        }
        PillButton {
            objectName: "Follow Cancel"
            Layout.fillWidth: true
            kind: PillButton.Secondary
            text: "Not now"
            onClicked: confirmation.visible = false
        }
    }

    Dialog {
        id: thanks
        objectName: "Follow Thanks"
        art: "badges/win"

        Label {
            id: thanksTitle
            objectName: "Follow Thanks Title"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.textTitle
            text: "Thanks for following us!"
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.inkSoft
            text: "Here is your reward."
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Art { anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; name: "dashboard/coin" }
            Label {
                id: thanksAmount
                objectName: "Follow Thanks Amount"
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.goldDark
                font.pixelSize: Theme.textDisplay
            }
        }
        PillButton {
            id: collect
            objectName: "Follow Collect"
            Layout.fillWidth: true
            kind: PillButton.Gold
            text: "Collect"
        }
        PlayAudio { id: collectSound; clip: "qrc:/sounds/coinBurstMedium.wav" }
    }

    BusyOverlay { id: busy; objectName: "Follow Busy" }

    CoinFlyAnimation {
        id: coins
        objectTemplate: Component { Art { width: 36; height: 36; name: "dashboard/coin"; asynchronous: false } }
        target: windows.coin
        startPosition: collect
        maxObjects: 12
        animationAmount: 10
        minAnimDuration: 0.5
        maxAnimDuration: 0.9
        easeType: Easing.InOutQuad
        spread: 80
    }
}
