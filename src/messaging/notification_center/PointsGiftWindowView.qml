import QtQuick
import Keltrum

// The window of a points gift: a gift that shakes while the server answers, then the amount, and a stream of coins
// sprayed into a copy of the balance, which counts up as they land.
Item {
    id: root
    objectName: "Points Gift Window"
    anchors.fill: parent

    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay
        sortingOrder: 20

        Rectangle {
            id: scrim
            anchors.fill: parent
            color: Theme.scrim

            InputBlocker {}
        }

        // Where the copy of the balance stands: over the dashboard's own, or at the top of any other screen.
        Item {
            id: displayContainer
            x: Theme.gap
            y: Theme.gap
            width: 220
            height: Theme.touchTarget
        }

        // A dark card, so that the dashboard below does not show through the window's words.
        Rectangle {
            anchors { fill: card; margins: -Theme.gapLarge }
            radius: Theme.radiusLarge
            color: Theme.night
            border { width: 2; color: Theme.glass }
            opacity: scrim.opacity
        }
        Column {
            id: card
            anchors.centerIn: parent
            width: Math.min(root.width - 4 * Theme.gapLarge, 320)
            spacing: Theme.gap

            Label {
                id: heading
                anchors.horizontalCenter: parent.horizontalCenter
                text: gift.complete ? "Your gift" : "Opening your gift…"
                color: Theme.light
                font.pixelSize: Theme.textTitle
            }
            Art {
                id: present
                objectName: "Points Gift Coins"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150
                name: "dashboard/coins"
            }
            Label {
                id: amount
                objectName: "Points Gift Amount"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.gold
                font.pixelSize: Theme.textDisplay
                style: Text.Outline
                styleColor: Theme.goldDark
                opacity: 0
            }
        }

        Item {
            id: streamStart
            x: root.width * 0.3
            y: card.y + present.y + present.height / 2
        }
        Item {
            id: streamEnd
            x: root.width * 0.7
            y: streamStart.y
        }
        Item { id: marker }
        Art {
            id: landingCoin
            name: "dashboard/coin"
            width: 46
            height: 46
            visible: false

            ScaleOnEventEffect { id: bump; enabled: false; maxScaleFactor: 1.3; scaleFactorOnHit: 0.08; scaleDecayPerSecond: 1.6 }
        }

        // The coins burst from here and are pulled one after another into the landing coin. The count starts as the
        // first lands and lasts the stream's duration, so the last one lands as the count reaches the new balance.
        CoinStream {
            id: emitter
            objectName: "Points Gift Stream"
            playOnStart: false
            count: 16
            waitBeforePull: 0.25
            releaseGap: Math.max(0.02, gift.streamDuration / (count - 1))
            onProgress: value => { if (value > 0) gift.OnParticleKilledCallback() }
            onDone: gift.CoinStreamFinishedCallback()
        }

        Animator {
            id: animator
            unscaledTime: true

            AnimatorState {
                name: "Waiting"
                loop: true

                SequentialAnimation {
                    NumberAnimation { target: present; property: "rotation"; to: -8; duration: Theme.quick }
                    NumberAnimation { target: present; property: "rotation"; to: 8; duration: 2 * Theme.quick }
                    NumberAnimation { target: present; property: "rotation"; to: 0; duration: Theme.quick }
                    PauseAnimation { duration: Theme.smooth }
                }
            }
            // The amount pops in, then the coins are set up and sprayed; the stream's end closes the window.
            AnimatorState {
                name: "Revealing"

                SequentialAnimation {
                    ScriptAction { script: present.rotation = 0 }
                    ParallelAnimation {
                        NumberAnimation { target: amount; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
                        NumberAnimation { target: amount; property: "scale"; from: 0.5; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
                    }
                    PauseAnimation { duration: Theme.settle }
                    ScriptAction { script: gift.SetUpCoinStreamAnimationEvent() }
                    ScriptAction {
                        script: {
                            emitter.stream.Setup(landingCoin)
                            emitter.Play()
                            gift.PlayStreamAnimation()
                        }
                    }
                    NumberAnimation { target: present; property: "opacity"; to: 0.3; duration: Theme.smooth }
                }
            }
            AnimatorTransition { from: "Waiting"; to: "Revealing"; trigger: "Activated" }
        }
    }

    Component {
        id: displayTemplate

        BalancePill {
            width: displayContainer.width
            opacity: 0
        }
    }

    RedeemZorvoPointGiftWindow {
        id: gift

        readonly property bool complete: animator.state === "Revealing"

        animator: animator
        redeemedPointAmountText: amount
        targetMarker: marker
        targetCoin: landingCoin
        dashboardDisplayContainer: displayContainer
        scalingEffect: bump
        blurGraphic: scrim
        coinStream: emitter
        coinStreamStartLocation: streamStart
        coinStreamEndLocation: streamEnd
        finishedClip: "qrc:/sounds/coinCountMedium.wav"
        dashboardDisplayTemplate: displayTemplate
    }
}
