import QtQuick
import QtQuick.Layouts
import Keltrum

// The game's overlay, kept across scenes: the points bar that slides in after a game, the popup that says what the
// game earned, the party power meter and the quote of the next game's reward. It takes no input but its buttons.
Item {
    id: overlay
    anchors.fill: parent

    PointsAnimation {
        id: points
        canvas: confetti
        ownAnimator: popupAnimator
        soundFxChannel: SoundEffectsChannel {}
        totalPointsUI: bar
        textUI: wordSpot
        multiplierText: multiplierLabel
        numPoints: balance
        totalPointsAnim: barAnimator
        pointEffectsAnim: balanceAnimator
        canCashOutAnim: cashOutAnimator
        particleSpawnPoint: flightSpot
        pointsDisplay: earned
        popupPanel: popup
        cashOutProgress: progress.progressDisplay
        pointsEarnedSlots: reels
        preMultiplierPointsEarned: prePoints
        postMultiplierPointsEarned: postPoints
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

            PartyPowerMeter {
                id: meter
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 132 }
            }
            RewardQuotePanel {
                anchors { left: parent.left; top: parent.top; topMargin: 92 }
            }

            // The points bar rests above the screen and slides down over the game's counters.
            Item {
                id: bar
                objectName: "Points Bar"
                anchors.horizontalCenter: parent.horizontalCenter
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
                        onClicked: points.GoToCashout()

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

            // The popup: what the game earned, with the multiplier's slot machine when there is one.
            Item {
                id: popup
                objectName: "Points Popup"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -40
                width: 340
                height: 236
                // At rest it has vanished; the panel counts as busy until it is back here.
                scale: 0.05
                opacity: 0

                Animator {
                    id: popupAnimator
                    unscaledTime: true

                    AnimatorState { name: "Vanished" }
                    AnimatorState {
                        name: "Plain"
                        SequentialAnimation {
                            ScriptAction { script: points.TogglePointsShow(true) }
                            ParallelAnimation {
                                NumberAnimation { target: popup; property: "scale"; from: 0.05; to: 1; duration: 360; easing.type: Easing.OutBack }
                                NumberAnimation { target: popup; property: "opacity"; from: 0; to: 1; duration: 200 }
                            }
                            ScriptAction { script: { points.PlayTickSound(); points.PlayExplosionAnimation() } }
                            PauseAnimation { duration: 2600 }
                            ParallelAnimation {
                                NumberAnimation { target: popup; property: "scale"; to: 0.05; duration: 300; easing.type: Easing.InBack }
                                NumberAnimation { target: popup; property: "opacity"; to: 0; duration: 300 }
                            }
                            ScriptAction { script: points.OnPanelAnimationDone() }
                        }
                    }
                    AnimatorState {
                        name: "Multiplied"
                        SequentialAnimation {
                            ScriptAction { script: points.TogglePointsShow(false) }
                            ParallelAnimation {
                                NumberAnimation { target: popup; property: "scale"; from: 0.05; to: 1; duration: 360; easing.type: Easing.OutBack }
                                NumberAnimation { target: popup; property: "opacity"; from: 0; to: 1; duration: 200 }
                                NumberAnimation { target: reels; property: "y"; from: 0; to: -(reels.children.length - 1) * reelWindow.height; duration: 1300; easing.type: Easing.OutCubic }
                            }
                            ScriptAction { script: points.PlayTickSound() }
                            PauseAnimation { duration: 250 }
                            ParallelAnimation {
                                NumberAnimation { target: badge; property: "scale"; from: 1.6; to: 1; duration: 260; easing.type: Easing.OutBack }
                                ScriptAction { script: { points.PlayApplyMultiplierSound(); points.TogglePointsShow(true) } }
                            }
                            ScriptAction { script: points.PlayExplosionAnimation() }
                            PauseAnimation { duration: 2400 }
                            ParallelAnimation {
                                NumberAnimation { target: popup; property: "scale"; to: 0.05; duration: 300; easing.type: Easing.InBack }
                                NumberAnimation { target: popup; property: "opacity"; to: 0; duration: 300 }
                            }
                            ScriptAction { script: points.OnPanelAnimationDone() }
                        }
                    }
                    AnimatorTransition { to: "Plain"; trigger: "Points Animation - Appear [Default]" }
                    AnimatorTransition { to: "Multiplied"; trigger: "Points Animation - Appear [Multiplier]" }
                    AnimatorTransition { from: "Plain"; to: "Vanished"; afterClip: true }
                    AnimatorTransition { from: "Multiplied"; to: "Vanished"; afterClip: true }
                }

                // Its light turns and twinkles only while it shows, so that a still table costs nothing.
                Item {
                    anchors.fill: parent
                    visible: popup.opacity > 0

                    SpinningRays {
                        anchors.centerIn: parent
                        width: 460
                        height: 460
                        opacity: 0.55
                        degreesPerSecond: 24
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 5
                    radius: Theme.radiusLarge
                    color: "#2b1d6e"
                }
                Rectangle {
                    id: card
                    anchors { fill: parent; bottomMargin: 5 }
                    radius: Theme.radiusLarge
                    border { width: 3; color: Theme.gold }
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.partyPower }
                        GradientStop { position: 1; color: "#4b37a8" }
                    }

                    ColumnLayout {
                        anchors { fill: parent; margins: Theme.gap }
                        spacing: Theme.gapSmall

                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: "You earned"
                            color: Theme.light
                            font.pixelSize: Theme.textLarge
                        }
                        // The slot machine: the reels roll down to the points before the multiplier.
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: Theme.gap
                            visible: popupAnimator.state === "Multiplied"

                            Rectangle {
                                Layout.preferredWidth: 150
                                Layout.preferredHeight: 56
                                radius: Theme.radius
                                color: Theme.shade

                                Item {
                                    id: reelWindow
                                    anchors.fill: parent
                                    clip: true

                                    Column {
                                        id: reels
                                        width: parent.width

                                        component Reel: Label {
                                            width: reels.width
                                            height: reelWindow.height
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                            color: Theme.light
                                            font.pixelSize: Theme.textTitle
                                        }
                                        Reel {}
                                        Reel {}
                                        Reel {}
                                        Reel {}
                                        Reel { id: prePoints; objectName: "Text - Points Earned" }
                                    }
                                }
                            }
                            Rectangle {
                                id: badge
                                objectName: "Points Popup Multiplier"
                                Layout.preferredWidth: multiplierLabel.implicitWidth + 2 * Theme.gap
                                Layout.preferredHeight: 44
                                radius: height / 2
                                color: Theme.boost
                                border { width: 2; color: Theme.light }

                                Label {
                                    id: multiplierLabel
                                    objectName: "Points Popup Multiplier Text"
                                    anchors.centerIn: parent
                                    color: Theme.light
                                    font.pixelSize: Theme.textLarge
                                    font.bold: true
                                }
                            }
                        }
                        RowLayout {
                            id: earned
                            Layout.alignment: Qt.AlignHCenter
                            spacing: Theme.gapSmall

                            Art {
                                id: earnedCoin
                                Layout.preferredWidth: 60
                                Layout.preferredHeight: 60
                                name: "dashboard/coin"
                                asynchronous: false

                                // The coins burst out of it.
                                Item { id: flightSpot; anchors.centerIn: parent }
                            }
                            Label {
                                id: postPoints
                                objectName: "Points Popup Earned"
                                color: Theme.gold
                                font.pixelSize: Theme.textDisplay
                                font.bold: true
                                style: Text.Raised
                                styleColor: "#2b1d6e"
                            }
                        }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: "points"
                            color: Theme.goldLight
                            font.pixelSize: Theme.textBody
                        }
                    }
                }
                Item {
                    anchors.fill: parent
                    visible: popup.opacity > 0

                    TwinkleStar { x: -14; y: -16; width: 44; height: 44; cycle: 1.1 }
                    TwinkleStar { x: parent.width - 34; y: 18; width: 34; height: 34; cycle: 1.4 }
                    TwinkleStar { x: parent.width - 52; y: parent.height - 40; width: 48; height: 48; cycle: 1.7 }
                }
                // Where each tier's word pops up.
                Item { id: wordSpot; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 34 } }
            }

            Item { id: confetti; anchors.fill: parent }
        }
    }
}
