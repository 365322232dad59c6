import QtQuick
import Keltrum

// A reward item: its picture, the amount on a pill beneath, and behind them the glow of the player's streak tier,
// which the screens that show tiers switch on.
Item {
    id: item

    property string art
    property alias display: display
    property color pillColor: Theme.ink

    width: 80
    height: 80

    QuestRewardDisplay {
        id: display

        ownCanvas: canvas
        rewardAmountText: pill
        activeTierEffects: [tier0, tier1, tier2, tier3, tier4]
    }

    SortingCanvas {
        id: canvas

        anchors.fill: parent

        TierGlow { id: tier0; tier: 0 }
        TierGlow { id: tier1; tier: 1 }
        TierGlow { id: tier2; tier: 2 }
        TierGlow { id: tier3; tier: 3 }
        TierGlow { id: tier4; tier: 4 }

        Art {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            width: parent.width * 0.78
            height: width
            name: item.art
        }

        // The amount, which the display writes and shows or hides.
        Rectangle {
            id: pill

            property string text

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -2
            width: Math.max(amount.implicitWidth + Theme.gap, 36)
            height: 26
            radius: height / 2
            color: item.pillColor
            border.color: Theme.light
            border.width: 2
            visible: false

            Label {
                id: amount

                anchors.centerIn: parent
                text: pill.text
                color: Theme.light
                font.pixelSize: Theme.textCaption + 2
                wrapMode: Text.NoWrap
            }
        }
    }

    component TierGlow: Rectangle {
        property int tier

        anchors.centerIn: parent
        width: parent.width * 0.96
        height: width
        radius: width / 2
        color: Theme.streakTierGlows[tier]
        opacity: 0.85
        border.color: Theme.streakTiers[tier]
        border.width: 3
        visible: false
    }
}
