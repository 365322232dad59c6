import QtQuick
import Keltrum

// The streak window, over the whole screen: the tier's heading, Kindle on the tier's backdrop beside the current
// tier, the track of all tiers with the token badge that tokens fly into, the piggy bank of streak points with its
// countdown and collect button, and the day's quests with the time until they reset. While the window holds the
// player, a button at its foot takes the place of the close button.
Item {
    id: root

    anchors.fill: parent

    StreakWindow {
        id: window

        ownCanvas: canvas
        progressionDisplay: progression
        streakPointRewardReceptacle: piggyReceptacle
        playerPointRewardReceptacle: pointsReceptacle
        questListDisplay: quests.display
        collectionDayTimer: collectionTimer
        claimButton: collect.claim
        questResetTimer: resetTimer
        ownAnimator: loading
        closeButton: closeState
        forcedCollectButton: forcedCollect
        forcedQuestClaimButton: forcedQuestClaim
        infoWindowTemplate: "streak/info-window"
    }

    SortingCanvas {
        id: canvas

        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay
        sortingOrder: 15

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.feltDark }
                GradientStop { position: 0.45; color: Theme.night }
                GradientStop { position: 1; color: "#06201c" }
            }

            InputBlocker {}
            // What lies beneath rests, and is not drawn, while the window is up.
            Cover { opaque: true }
        }

        // The top bar: the title, or the player's points while a reward lands in them, and the two buttons.
        Item {
            id: header

            width: parent.width
            height: 76

            Label {
                id: title

                anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                text: "Your streak"
                color: Theme.light
                font.pixelSize: Theme.textTitle
                opacity: 1 - pointsDisplay.opacity * (pointsDisplay.visible ? 1 : 0)
            }
            Rectangle {
                id: pointsDisplay

                objectName: "Streak Window Points"
                anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                width: 210
                height: Theme.touchTarget
                radius: height / 2
                color: Theme.shade
                border { width: 2; color: Theme.glass }

                Art {
                    id: pointsCoin

                    x: 3
                    anchors.verticalCenter: parent.verticalCenter
                    width: 46
                    height: 46
                    name: "dashboard/coin"

                    ScaleOnEventEffect { id: pointsBump; maxScaleFactor: 1.3; scaleFactorOnHit: 0.1; scaleDecayPerSecond: 1.6 }
                }
                Label {
                    id: playerPoints

                    objectName: "Streak Window Player Points"
                    anchors { left: pointsCoin.right; leftMargin: Theme.gapSmall; right: parent.right; rightMargin: Theme.gap }
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.light
                    font.pixelSize: Theme.textLarge
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textCaption
                    wrapMode: Text.NoWrap
                }
            }
            PlayerPointRewardReceptacle {
                id: pointsReceptacle

                tokenRewardDestination: pointsCoin
                playerPointsText: playerPoints
                displayCanvasGroup: pointsDisplay
                animator: pointsFlash
            }
            BumpOnReward { id: pointsFlash; effect: pointsBump }

            Row {
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                spacing: Theme.gapSmall

                IconButton {
                    objectName: "Streak Info"
                    icon: "info"
                    onClicked: window.OnInfoButtonPressed()
                }
                IconButton {
                    id: close

                    objectName: "Close Streak Window"
                    icon: "close"
                    onClicked: window.Close()

                    ClaimButton { id: closeState; button: close }
                }
            }
        }

        Item {
            id: content

            anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
            opacity: 0

            Label {
                id: heading

                objectName: "Streak Heading"
                anchors { left: parent.left; right: parent.right; margins: Theme.gap }
                horizontalAlignment: Text.AlignHCenter
                color: Theme.goldLight
                font.pixelSize: Theme.textBody
                elide: Text.ElideRight
            }

            // Kindle on the tier's backdrop, and the tier the player holds.
            Row {
                id: tierRow

                anchors { top: heading.bottom; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
                spacing: Theme.gap

                Rectangle {
                    width: 250
                    height: 158
                    radius: Theme.radius
                    color: Theme.shade
                    clip: true

                    Item {
                        id: mascotPlace

                        objectName: "Streak Mascot"
                        anchors.fill: parent
                    }
                }
                Rectangle {
                    id: tierBox

                    width: 242
                    height: 158
                    radius: Theme.radius
                    color: Theme.paper

                    CurrentTierDisplay {
                        id: currentTier

                        currentLevelNameText: tierName
                        bonusPanelDisplay: bonus
                        consumptionPanelDisplay: consumption
                        badgeLoader: currentBadge
                    }
                    BadgeLoader { id: currentBadge; badgeContainer: currentBadgeSlot; flashOnNewLevel: true }

                    Item {
                        id: currentBadgeSlot

                        objectName: "Current Tier Badge"
                        x: Theme.gap
                        y: Theme.gap
                        width: 64
                        height: 64
                    }
                    Column {
                        anchors { left: currentBadgeSlot.right; leftMargin: Theme.gapSmall; right: parent.right; rightMargin: Theme.gapSmall }
                        anchors.verticalCenter: currentBadgeSlot.verticalCenter
                        spacing: 0

                        Label {
                            text: "Your tier"
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textCaption
                        }
                        Label {
                            id: tierName

                            objectName: "Current Tier Name"
                            width: parent.width
                            color: Theme.ink
                            font.pixelSize: Theme.textLarge
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        id: bonusFill

                        anchors { left: parent.left; right: parent.right; margins: Theme.gapSmall }
                        y: currentBadgeSlot.y + currentBadgeSlot.height + Theme.gapSmall
                        height: 30
                        radius: height / 2
                        border { width: 2; color: bonusBorder.color }

                        BonusPanelDisplay { id: bonus; bonusText: bonusLabel; fillImage: bonusFill; borderImage: bonusBorder }
                        Item { id: bonusBorder; property color color: Theme.paperEdge; visible: false }

                        Label {
                            id: bonusLabel

                            objectName: "Current Tier Bonus"
                            anchors.centerIn: parent
                            width: parent.width - Theme.gap
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: Theme.textCaption + 1
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                        }
                    }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; top: bonusFill.bottom; topMargin: 4 }
                        spacing: 4

                        // The reward item is made at its own size and shown small here.
                        Item {
                            width: 28
                            height: 28
                            anchors.verticalCenter: parent.verticalCenter

                            Item {
                                id: consumptionItem

                                anchors.centerIn: parent
                                width: 80
                                height: 80
                                scale: parent.width / width
                            }
                        }
                        Label {
                            id: consumptionLabel

                            objectName: "Current Tier Consumption"
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.redDark
                            font.pixelSize: Theme.textCaption + 2
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "tokens a day"
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textCaption
                        }
                    }
                    ConsumptionPanelDisplay { id: consumption; consumptionText: consumptionLabel; rewardLoader: consumptionLoader }
                    RewardLoader { id: consumptionLoader; questRewardContainer: consumptionItem; disableSortingLayerOverride: true }
                }
            }

            // Every tier on one track: its badge stands over the tokens it needs, and the bar fills with the tokens
            // the player holds. The token badge at its start is where token rewards land.
            Item {
                id: track

                anchors { top: tierRow.bottom; topMargin: Theme.gap; left: parent.left; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.gap }
                height: 92

                Item {
                    id: tokenBadge

                    objectName: "Streak Tokens"
                    width: 76
                    height: 76
                    anchors.verticalCenter: parent.verticalCenter

                    Label {
                        id: tokenTotal

                        objectName: "Streak Token Total"
                        z: 2
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -4 }
                        color: Theme.light
                        font.pixelSize: Theme.textCaption + 2
                        style: Text.Outline
                        styleColor: Theme.violetDark
                    }
                    ScaleOnEventEffect { id: tokenBump; maxScaleFactor: 1.25; scaleFactorOnHit: 0.08; scaleDecayPerSecond: 1.6 }
                    TapHandler { onTapped: tokenReceptacle.OnPointerClick() }
                }
                StreakTokenRewardReceptacle {
                    id: tokenReceptacle

                    tokenRewardDestination: tokenBadge
                    tokenTotalText: tokenTotal
                    rewardLoader: tokenLoader
                    animator: tokenFlash
                }
                BumpOnReward { id: tokenFlash; effect: tokenBump }
                RewardLoader { id: tokenLoader; questRewardContainer: tokenBadge; disableSortingLayerOverride: true }

                Item {
                    id: bar

                    anchors { left: tokenBadge.right; leftMargin: Theme.gap + 18; right: parent.right; rightMargin: 22 }
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: 14
                    height: 16

                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Theme.shade
                        border { width: 2; color: Theme.glass }
                    }
                    TrackFill { id: gainedFill; color: Theme.goldLight }
                    TrackFill { id: heldFill; color: Theme.gold }
                    DelayedProgressBar { id: progressBar; deltaFill: gainedFill; currentFill: heldFill; useUnscaledTime: true }

                    // The badges sit over the bar, centred on the tokens of their tiers.
                    Item {
                        id: badgeTrack

                        objectName: "Streak Tier Track"
                        anchors { left: parent.left; right: parent.right; bottom: parent.top; bottomMargin: 2 }
                        height: 48
                    }
                }
            }
            ProgressionDisplay {
                id: progression

                streakTokenRewardReceptacle: tokenReceptacle
                currentTierDisplay: currentTier
                progressBar: progressBar
                progressionHeaderText: heading
                progressionBadgeContainer: badgeTrack
                mascotContainer: mascotPlace
                badgeLoaderTemplate: Component {
                    Item {
                        id: slot

                        width: 44
                        height: 44

                        BadgeLoader { badgeContainer: slot; flashOnNewLevel: false }
                    }
                }
            }

            // The piggy bank: the streak points saved up, the time until they can be collected, and the button.
            Rectangle {
                id: piggyBank

                anchors { top: track.bottom; topMargin: Theme.gapSmall; left: parent.left; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.gap }
                height: 112
                radius: Theme.radius
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#5b3fd0" }
                    GradientStop { position: 1; color: Theme.boostDark }
                }
                border { width: 2; color: Theme.glass }

                Art {
                    id: piggyCoin

                    objectName: "Streak Piggy Bank"
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 64
                    name: "rewards/streak-coin"

                    ScaleOnEventEffect { id: piggyBump; maxScaleFactor: 1.3; scaleFactorOnHit: 0.1; scaleDecayPerSecond: 1.6 }
                }
                Column {
                    anchors { left: piggyCoin.right; leftMargin: Theme.gap; right: collect.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                    spacing: 0

                    Label {
                        text: "Streak points"
                        color: Theme.lightSoft
                        font.pixelSize: Theme.textCaption
                    }
                    Label {
                        id: streakPoints

                        objectName: "Streak Window Streak Points"
                        width: parent.width
                        color: Theme.goldLight
                        font.pixelSize: Theme.textTitle
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.textBody
                        wrapMode: Text.NoWrap
                    }
                    Label {
                        id: collectionCountdown

                        objectName: "Streak Collection Countdown"
                        width: parent.width
                        color: Theme.light
                        font.pixelSize: Theme.textCaption
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        wrapMode: Text.NoWrap
                    }
                }
                StreakPointRewardReceptacle {
                    id: piggyReceptacle

                    tokenRewardDestination: piggyCoin
                    streakPointsText: streakPoints
                    animator: piggyFlash
                }
                BumpOnReward { id: piggyFlash; effect: piggyBump }
                CountdownTimer {
                    id: collectionTimer

                    countdownText: collectionCountdown
                    timerStyle: CountdownTimer.TwoMostSignificant
                    prefixSuffixFormat: "Collect in {0}"
                    hasEndText: true
                    textShownOnEnd: "Ready to collect!"
                    onTimerEnd: window.OnCollectionTimerExpired()
                }
                StreakClaimButtonView {
                    id: collect

                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    width: 176
                    onCollectPressed: window.OnAttemptedToCollectStreakPoints()
                }
            }

            // The day's quests.
            Item {
                id: questHeader

                anchors { top: piggyBank.bottom; topMargin: Theme.gap; left: parent.left; right: parent.right; leftMargin: Theme.gap + 4; rightMargin: Theme.gap + 4 }
                height: 30

                Label {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: "Daily quests"
                    color: Theme.light
                    font.pixelSize: Theme.textLarge
                }
                Row {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 6

                    Art {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        name: "icons/clock"
                    }
                    Label {
                        id: resetCountdown

                        objectName: "Quest Reset Countdown"
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.lightSoft
                        font.pixelSize: Theme.textCaption + 1
                    }
                }
                CountdownTimer {
                    id: resetTimer

                    countdownText: resetCountdown
                    timeFormat: "{0:02}:{1:02}:{2:02}"
                    prefixSuffixFormat: "New quests in {0}"
                    hasEndText: true
                    textShownOnEnd: "New quests coming…"
                    onTimerEnd: window.OnQuestTimerExpired()
                }
            }
            QuestList {
                id: quests

                objectName: "Streak Quests"
                anchors { top: questHeader.bottom; topMargin: Theme.gapSmall; left: parent.left; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.gap }
                anchors.bottom: footer.holding ? footer.top : parent.bottom
                anchors.bottomMargin: Theme.gapSmall
            }

            // While the window holds the player: one button that collects what holds them.
            Item {
                id: footer

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                // The buttons are switched on and off from code, so the footer itself stays visible.
                readonly property bool holding: forcedCollect.visible || forcedQuestClaim.visible

                height: Theme.buttonHeight + 2 * Theme.gap

                Rectangle {
                    anchors.fill: parent
                    color: Theme.night
                    opacity: 0.92
                    visible: footer.holding
                }
                PillButton {
                    id: forcedCollect

                    objectName: "Collect Streak Points To Continue"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 2 * Theme.gap, 360)
                    kind: PillButton.Gold
                    text: "Collect your streak points"
                    visible: false
                    onClicked: {
                        window.OnAttemptedToCollectStreakPoints()
                        collect.claim.OnClaimButtonPressed()
                    }
                }
                PillButton {
                    id: forcedQuestClaim

                    objectName: "Claim All Quests"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 2 * Theme.gap, 360)
                    kind: PillButton.Gold
                    text: "Claim your quest rewards"
                    visible: false
                    onClicked: window.OnCollectAllQuestsPressed()
                }
            }
        }

        // Until the first build is done: a spinner, then the content fades in.
        Spinner {
            id: spinner

            anchors.centerIn: parent
            visible: false
        }
        Animator {
            id: loading

            unscaledTime: true

            AnimatorState {
                name: "Loading"

                ParallelAnimation {
                    PropertyAction { target: content; property: "opacity"; value: 0 }
                    PropertyAction { target: spinner; property: "visible"; value: true }
                }
            }
            AnimatorState {
                name: "Shown"

                ParallelAnimation {
                    PropertyAction { target: spinner; property: "visible"; value: false }
                    NumberAnimation { target: content; property: "opacity"; to: 1; duration: Theme.smooth }
                }
            }
            AnimatorTransition { from: "Loading"; to: "Shown"; when: ({Loading: false}) }
            AnimatorTransition { from: "Shown"; to: "Loading"; when: ({Loading: true}) }
        }
    }

    // A receptacle's counter jumps as each flyer lands.
    component BumpOnReward: Animator {
        required property ScaleOnEventEffect effect

        AnimatorState { name: "Idle" }
        AnimatorState { name: "Received"; ScriptAction { script: effect.Hit() } }
        AnimatorTransition { to: "Received"; trigger: "Received Reward" }
        AnimatorTransition { from: "Received"; to: "Idle"; afterClip: true }
    }

    component TrackFill: FilledImage {
        anchors { fill: parent; margins: 3 }

        Rectangle {
            width: parent.width * parent.fillAmount
            height: parent.height
            radius: height / 2
            color: parent.color
            visible: width > 0
        }
    }

    // A kept day that the token badge has taken in brings its pop-up over the window.
    KeptStreakWindowSpawner {
        id: keptStreak
        keptStreakWindowTemplate: "streak/kept-streak-popup"
    }
    Connections {
        target: window
        function onQuestClaimed(result) { keptStreak.SetRewardContext(result) }
    }
    Connections {
        target: tokenReceptacle
        function onOnFinishedCollectingReward() { keptStreak.Spawn(tokenReceptacle) }
    }
}
