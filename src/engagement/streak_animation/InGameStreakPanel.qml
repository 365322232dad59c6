import QtQuick
import Keltrum

// The streak panel of the game scene, with the streak coin that hovers at its end. The coin spot stays where the coin
// hovers, so that the streak coins of a game's flight head there even before the coin shows; the coin pops up when
// the flight starts, swells at every landing, and spins away when it is over.
Item {
    id: root

    anchors.fill: parent

    StreakPointAnimation {
        streakPointPanelDisplay: panel.display
        hoveringCoin: hovering
    }

    StreakPointPanel {
        id: panel
        objectName: "In-Game Streak Panel"
        anchors.top: parent.top
        interactive: false
        followsRewardConfig: false
    }

    Item {
        id: spot
        objectName: "Streak Coin Spot"
        // At the panel's far end, which in the game holds nothing else.
        x: panel.x + panel.width - width - Theme.gap
        y: panel.y + (panel.height - height) / 2
        width: 52
        height: 52

        StreakCoinTarget { order: -1 }

        Item {
            id: coin
            objectName: "Hovering Coin"
            anchors.fill: parent

            HoveringCoin {
                id: hovering
                scalingHitEffect: swell
                coinAnimator: coinClips
            }
            ScaleOnEventEffect {
                id: swell
                maxScaleFactor: 1.5
                scaleFactorOnHit: 0.1
                scaleDecayPerSecond: 1.5
                decayDelay: 0.08
                impactSounds: ["qrc:/sounds/coinImpact.wav"]
                minSoundDelay: 0.06
            }
            Animator {
                id: coinClips
                unscaledTime: true

                AnimatorState {
                    name: "Appearing"
                    tag: "Hovering"

                    ParallelAnimation {
                        NumberAnimation { target: face; property: "scale"; from: 0; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
                        NumberAnimation { target: face; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
                    }
                }
                // It bobs and turns over the panel while the coins land.
                AnimatorState {
                    name: "Hovering"
                    tag: "Hovering"
                    loop: true

                    ParallelAnimation {
                        SequentialAnimation {
                            NumberAnimation { target: face; property: "y"; to: -5; duration: 600; easing.type: Easing.InOutSine }
                            NumberAnimation { target: face; property: "y"; to: 0; duration: 600; easing.type: Easing.InOutSine }
                        }
                        SequentialAnimation {
                            NumberAnimation { target: turn; property: "xScale"; to: 0.15; duration: 300; easing.type: Easing.InSine }
                            NumberAnimation { target: turn; property: "xScale"; to: 1; duration: 300; easing.type: Easing.OutSine }
                            PauseAnimation { duration: 600 }
                        }
                    }
                }
                AnimatorState {
                    name: "Vanishing"
                    tag: "Hovering"

                    ParallelAnimation {
                        SequentialAnimation {
                            loops: 3
                            NumberAnimation { target: turn; property: "xScale"; to: 0.1; duration: 70 }
                            NumberAnimation { target: turn; property: "xScale"; to: 1; duration: 70 }
                        }
                        NumberAnimation { target: face; property: "y"; to: -40; duration: 420; easing.type: Easing.InQuad }
                        NumberAnimation { target: face; property: "opacity"; to: 0; duration: 420; easing.type: Easing.InQuad }
                    }
                }
                AnimatorState {
                    name: "Gone"

                    PropertyAction { target: face; property: "opacity"; value: 0 }
                }

                AnimatorTransition { from: "Appearing"; to: "Vanishing"; trigger: "Hide" }
                AnimatorTransition { from: "Hovering"; to: "Vanishing"; trigger: "Hide" }
                AnimatorTransition { from: "Appearing"; to: "Hovering"; afterClip: true }
                AnimatorTransition { from: "Vanishing"; to: "Gone"; afterClip: true }
            }

            Art {
                id: face
                width: parent.width
                height: parent.height
                name: "rewards/streak-coin"
                asynchronous: false
                transform: Scale { id: turn; origin.x: face.width / 2 }
            }
        }
    }
}
