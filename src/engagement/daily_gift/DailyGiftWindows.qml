import QtQuick
import Keltrum

// The holiday gift over the dashboard: the templates of its two buttons, the reward window whose gift the player taps,
// and the wait while the server is asked.
Item {
    id: windows

    /// The dashboard's container for the button, and its balance text and coin, which the reward counts up and flies to.
    property Item container
    property Item points
    property Item coin

    anchors.fill: parent

    DailyGiftManager {
        rewardWindow: reward
        dailyGiftButtonActiveTemplate: activeButton
        dailyGiftButtonInactiveTemplate: inactiveButton
        numPoints: windows.points
        loadScreen: busy
        coinAnimation: coins
        dailyGiftCointainer: windows.container
    }

    Component {
        id: activeButton

        GiftButtonFace {
            id: face
            objectName: "Daily Gift Button"
            gift: "engagement/gift"
            caption: "Holiday Gift"
            detail: "Tap to open today's gift"

            DailyGiftActiveButton { button: face; currentDay: day }

            Column {
                anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "DAY"
                    color: Theme.goldLight
                    font.pixelSize: Theme.textCaption
                    font.letterSpacing: 2
                }
                Label {
                    id: day
                    objectName: "Daily Gift Day"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.light
                    font.pixelSize: Theme.textLarge
                }
            }
        }
    }

    Component {
        id: inactiveButton

        GiftButtonFace {
            id: face
            objectName: "Daily Gift Waiting Button"
            gift: "engagement/gift"
            caption: "Next gift in"
            dimmed: true

            DailyGiftInactiveButton { button: face; timeRemainingText: remaining }

            Label {
                id: remaining
                objectName: "Daily Gift Time Remaining"
                anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
                text: "--:--:--"
                color: Theme.light
                font.pixelSize: Theme.textLarge
                font.family: Theme.fontFamily
                wrapMode: Text.NoWrap
            }
        }
    }

    // The manager finds its parts by their places: the first child holds the gift button and the sound, and that
    // child's first child holds the amount.
    Item {
        id: reward
        objectName: "Daily Gift Reward"
        anchors.fill: parent
        visible: false
        onVisibleChanged: if (visible) popIn.restart()

        Item {
            id: panel
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.gap, Theme.sheetWidth)
            height: sheet.height + gift.height / 2

            PlayAudio { clip: "qrc:/sounds/coinBurstMedium.wav" }

            Rectangle {
                id: sheet
                y: gift.height / 2
                width: parent.width
                height: 300
                radius: Theme.radiusLarge
                color: Theme.paper
                border { width: 3; color: Theme.gold }

                Label {
                    id: title
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: gift.height / 2 + Theme.gap }
                    horizontalAlignment: Text.AlignHCenter
                    text: "Happy Holidays!"
                    font.pixelSize: Theme.textTitle
                }
                Label {
                    id: amount
                    objectName: "amount"
                    anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 22; top: title.bottom; topMargin: Theme.gapSmall }
                    color: Theme.goldDark
                    font.pixelSize: Theme.textDisplay
                    wrapMode: Text.NoWrap
                }
                Art {
                    anchors { right: amount.left; rightMargin: Theme.gapSmall; verticalCenter: amount.verticalCenter }
                    width: 40
                    height: 40
                    name: "dashboard/coin"
                }
                Label {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapLarge }
                    horizontalAlignment: Text.AlignHCenter
                    text: "Tap the gift to collect your points."
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textBody - 2
                }
            }
            AbstractButton {
                id: gift
                objectName: "Icon - Reward"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150
                scale: pressed ? 0.94 : 1

                Behavior on scale { NumberAnimation { duration: Theme.quick } }

                Art { anchors.fill: parent; name: "engagement/gift-open" }
            }
        }
        Rectangle {
            z: -1
            anchors.fill: parent
            color: Theme.scrim

            InputBlocker {}
        }

        readonly property Animation popIn: NumberAnimation {
            target: panel; property: "scale"; from: 0.85; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack
        }
    }

    BusyOverlay { id: busy; objectName: "Daily Gift Busy" }

    CoinFlyAnimation {
        id: coins
        objectTemplate: Component { Art { width: 36; height: 36; name: "dashboard/coin"; asynchronous: false } }
        target: windows.coin
        startPosition: gift
        maxObjects: 12
        animationAmount: 10
        minAnimDuration: 0.5
        maxAnimDuration: 0.9
        easeType: Easing.InOutQuad
        spread: 80
    }
}
