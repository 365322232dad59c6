import QtQuick
import Keltrum

// The points bar of the game's overlay: the balance with its coin, the cash-out button, the cash-out bar and the
// streak coin. It rests above the screen and slides down over the game's counters.
Item {
    id: bar

    required property PointsAnimation points
    readonly property alias balance: balance
    readonly property alias animator: barAnimator
    readonly property alias balanceAnimator: balanceAnimator
    readonly property alias cashOutAnimator: cashOutAnimator
    readonly property alias progressDisplay: progress.progressDisplay

    objectName: "Points Bar"
    width: 330
    height: 92
    y: -height - Stage.safeArea.y - Theme.gap

    Animator {
        id: barAnimator
        unscaledTime: true

        AnimatorState { name: "Away" }
        AnimatorState {
            name: "In"
            NumberAnimation { target: bar; property: "y"; to: Theme.gapSmall; duration: 420; easing.type: Easing.OutBack }
        }
        AnimatorState {
            name: "Out"
            NumberAnimation { target: bar; property: "y"; to: -bar.height - Stage.safeArea.y - Theme.gap; duration: 320; easing.type: Easing.InQuad }
        }
        AnimatorTransition { to: "In"; when: ({ Slide: true }) }
        AnimatorTransition { from: "In"; to: "Out"; when: ({ Slide: false }) }
    }

    Rectangle {
        id: pill
        width: parent.width
        height: Theme.touchTarget + Theme.gapSmall
        radius: height / 2
        color: Theme.feltDark
        border { width: 2; color: Theme.glass }

        Item {
            id: coinSpot
            x: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            height: 52

            Art {
                id: coin
                objectName: "Points Bar Coin"
                anchors.fill: parent
                name: "dashboard/coin"

                ScaleOnEventEffect { id: bump; maxScaleFactor: 1.35; scaleFactorOnHit: 0.06; scaleDecayPerSecond: 1.6 }
                ZorvoCoinTarget { order: 0; scaleOnEventEffect: bump }
            }
        }
        Label {
            id: balance
            objectName: "Points Bar Balance"
            SceneObject.tag: "Ref_NumPoints"
            anchors { left: coinSpot.right; leftMargin: Theme.gapSmall; right: cashOut.left; rightMargin: Theme.gapSmall }
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.light
            font.pixelSize: Theme.textTitle
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textBody
            wrapMode: Text.NoWrap
            text: "?"
            transformOrigin: Item.Left

            Animator {
                id: balanceAnimator
                unscaledTime: true

                AnimatorState { name: "Still"; PropertyAction { target: balance; property: "color"; value: Theme.light } }
                AnimatorState {
                    name: "Shining"
                    loop: true
                    SequentialAnimation {
                        ColorAnimation { target: balance; property: "color"; to: Theme.goldLight; duration: 160 }
                        ColorAnimation { target: balance; property: "color"; to: Theme.gold; duration: 160 }
                    }
                }
                AnimatorTransition { to: "Shining"; when: ({ Shine: true }) }
                AnimatorTransition { from: "Shining"; to: "Still"; when: ({ Shine: false }) }
            }
        }
        PillButton {
            id: cashOut
            objectName: "Points Bar Cash Out"
            anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
            width: 118
            height: Theme.touchTarget - 4
            kind: PillButton.Gold
            text: "Cash out"
            interactable: false
            onClicked: bar.points.GoToCashout()

            Animator {
                id: cashOutAnimator
                unscaledTime: true

                AnimatorState { name: "Locked"; PropertyAction { target: cashOut; property: "interactable"; value: false } }
                AnimatorState {
                    name: "Ready"
                    SequentialAnimation {
                        PropertyAction { target: cashOut; property: "interactable"; value: true }
                        NumberAnimation { target: cashOut; property: "scale"; from: 0.6; to: 1; duration: 380; easing.type: Easing.OutBack }
                    }
                }
                AnimatorState { name: "ReadyAtOnce"; PropertyAction { target: cashOut; property: "interactable"; value: true } }
                AnimatorState {
                    name: "Bounce"
                    SequentialAnimation {
                        NumberAnimation { target: cashOut; property: "scale"; to: 1.12; duration: 120 }
                        NumberAnimation { target: cashOut; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBounce }
                    }
                }
                AnimatorTransition { to: "ReadyAtOnce"; trigger: "ReadyInstant" }
                AnimatorTransition { from: "Ready"; to: "Bounce"; trigger: "Bounce" }
                AnimatorTransition { from: "ReadyAtOnce"; to: "Bounce"; trigger: "Bounce" }
                AnimatorTransition { from: "Bounce"; to: "Bounce"; trigger: "Bounce" }
                AnimatorTransition { from: "Locked"; to: "Ready"; when: ({ CanCashOut: true }) }
                AnimatorTransition { to: "Locked"; when: ({ CanCashOut: false }) }
            }
        }
    }
    CashOutBar {
        id: progress
        anchors { left: parent.left; right: streakCoin.left; top: pill.bottom; topMargin: 6; leftMargin: Theme.gapLarge; rightMargin: Theme.gapSmall }
    }
    // The streak points of a game fly into it.
    Art {
        id: streakCoin
        objectName: "Points Bar Streak Coin"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: progress.verticalCenter }
        width: 30
        height: 30
        name: "rewards/streak-coin"

        StreakCoinTarget { order: 0 }
    }
}
