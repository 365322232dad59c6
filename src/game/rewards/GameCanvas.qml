import QtQuick
import Keltrum

// The game's overlay, kept across scenes: the points bar that slides in after a game, the popup that says what the
// game earned, the party power meter and the quote of the next game's reward. It takes no input but its buttons, and
// it binds the points panel to the pieces.
Item {
    id: overlay
    anchors.fill: parent

    PointsAnimation {
        id: panel
        canvas: confetti
        ownAnimator: popup.animator
        soundFxChannel: SoundEffectsChannel {}
        totalPointsUI: bar
        textUI: popup.wordSpot
        multiplierText: popup.multiplierText
        numPoints: bar.balance
        totalPointsAnim: bar.animator
        pointEffectsAnim: bar.balanceAnimator
        canCashOutAnim: bar.cashOutAnimator
        particleSpawnPoint: popup.flightSpot
        pointsDisplay: popup.earned
        popupPanel: popup
        cashOutProgress: bar.progressDisplay
        pointsEarnedSlots: popup.reels
        preMultiplierPointsEarned: popup.prePoints
        postMultiplierPointsEarned: popup.postPoints
        rewardTier1Explosion: Component { RewardTier1Explosion {} }
        rewardTier2Explosion: Component { RewardTier2Explosion {} }
        rewardTier3Explosion: Component { RewardTier3Explosion {} }
        rewardTier3Confetti: Component { RewardTier3Confetti {} }
        rewardTier1Text: Component { RewardTier1Text {} }
        rewardTier2Text: Component { RewardTier2Text {} }
        rewardTier3Text: Component { RewardTier3Text {} }
    }

    SortingCanvas {
        anchors.fill: parent
        // Above the game's dialogs and the questions after a game, so that the player sees what was earned; below the
        // loading screen.
        sortingLayer: SortingCanvas.Overlay
        sortingOrder: 10

        Item {
            id: safe
            x: Stage.safeArea.x
            y: Stage.safeArea.y
            width: Stage.safeArea.width
            height: Stage.safeArea.height

            // On the right of the row between the points bar (92 high, 8 down) and the picture of a window after a
            // game (about 200 down), which the game scene's streak panel shares on the left: the meter covers no
            // window.
            PartyPowerMeter {
                id: meter
                anchors { right: parent.right; rightMargin: Theme.gap; top: parent.top; topMargin: 108 }
            }
            // Over the game's counters, where the points bar comes after a game: there the quote covers no card or
            // pile while a game starts, nor a window that the player opens meanwhile. It comes in from the right, over
            // the empty end of that strip, and so never passes over the back button.
            RewardQuotePanel {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
            }

            PointsBar {
                id: bar
                anchors.horizontalCenter: parent.horizontalCenter
                points: panel
            }
            PointsPopup {
                id: popup
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -40
                points: panel
            }
            Item { id: confetti; anchors.fill: parent }
        }
    }
}
