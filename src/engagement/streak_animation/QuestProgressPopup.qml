import QtQuick
import Keltrum

// The game scene's quest pop-up: a card that rises from the bottom with the quest's reward, how far the quest has
// come and a bar that grows by what the game added. A completed quest bursts in gold before the card sinks away.
// It fills the place it is put in and stands at its bottom.
Item {
    id: root

    anchors.fill: parent

    QuestProgressAnimation {
        id: quest
        progressText: progress
        progressBar: bar
        ownAnimator: popupClips
        rewardLoader: rewards
        completedBurstPs: burst
        onBurstEffect: flash.opacity = 1
    }
    RewardLoader {
        id: rewards
        questRewardContainer: rewardSlot
        disableSortingLayerOverride: true
    }
    DeltaProgressBar {
        id: bar
        previousProgressFill: previousFill
        updatedProgressFill: gainedFill
        divider: divider
        useUnscaledTime: true
        previousProgressColor: Theme.green
        updatedProgressColor: Theme.goldLight
        deltaFillAnimation: LegacyDeltaAnimation { fillDuration: 0.8; hesitationDuration: 0.2 }
        completedAnimation: OverlaySolidColorAnimation {
            overlayFill: goldFill; overlayInitialColor: "#00ffc63f"; overlayColor: Theme.gold
            duration: 0.4; fadeStartsAfterDeltaFill: true
        }
        onFinishedChanging: quest.OnProgressFinishedChanging()
        onFilled: quest.OnProgressFilled()
    }

    Animator {
        id: popupClips
        unscaledTime: true

        AnimatorState {
            name: "Appear"

            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: card; property: "anchors.bottomMargin"; from: -card.height; to: Theme.gapLarge; duration: 2 * Theme.smooth; easing.type: Easing.OutBack }
                    NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
                }
                ScriptAction { script: quest.OnAppeared() }
            }
        }
        AnimatorState { name: "Shown" }
        AnimatorState {
            name: "Complete"

            SequentialAnimation {
                NumberAnimation { target: card; property: "scale"; to: 1.08; duration: Theme.quick; easing.type: Easing.OutQuad }
                ScriptAction { script: quest.OnBurstEffect() }
                ParallelAnimation {
                    NumberAnimation { target: card; property: "scale"; to: 1; duration: 2 * Theme.smooth; easing.type: Easing.OutBounce }
                    NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 3 * Theme.smooth }
                }
            }
        }
        AnimatorState {
            name: "Disappear"

            ParallelAnimation {
                NumberAnimation { target: card; property: "anchors.bottomMargin"; to: -card.height; duration: 2 * Theme.smooth; easing.type: Easing.InBack }
                NumberAnimation { target: card; property: "opacity"; to: 0; duration: 2 * Theme.smooth }
            }
        }

        AnimatorTransition { from: "Appear"; to: "Shown"; afterClip: true }
        AnimatorTransition { to: "Complete"; trigger: "Complete" }
        AnimatorTransition { from: "Complete"; to: "Shown"; afterClip: true }
        AnimatorTransition { to: "Disappear"; trigger: "Disappear" }
    }

    Rectangle {
        id: card
        objectName: "Quest Progress Card"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
        width: Math.min(parent.width - 2 * Theme.gap, Theme.sheetWidth)
        height: 96
        radius: Theme.radiusLarge
        color: Theme.paper
        border { width: 3; color: Theme.paperEdge }

        Rectangle {
            id: flash
            anchors.fill: parent
            radius: parent.radius
            color: Theme.goldLight
            opacity: 0
        }
        Item {
            id: rewardSlot
            objectName: "Quest Reward Slot"
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64

            Art { SceneObject.tag: "Placeholder"; anchors.fill: parent; name: "rewards/streak-coin"; opacity: 0.4 }
        }
        Label {
            id: caption
            anchors { left: rewardSlot.right; leftMargin: Theme.gap; right: progress.left; rightMargin: Theme.gapSmall; top: parent.top; topMargin: Theme.gap }
            text: "Quest progress"
            color: Theme.inkSoft
            font.pixelSize: Theme.textCaption + 2
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Label {
            id: progress
            objectName: "Quest Progress Text"
            anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: caption.verticalCenter }
            color: Theme.ink
            font.pixelSize: Theme.textLarge
            wrapMode: Text.NoWrap
        }
        Rectangle {
            id: track
            anchors { left: caption.left; right: parent.right; rightMargin: Theme.gapLarge; bottom: parent.bottom; bottomMargin: Theme.gap + 2 }
            height: 22
            radius: height / 2
            color: Theme.paperShade
            border { width: 2; color: Theme.paperEdge }

            Item {
                anchors { fill: parent; margins: 3 }

                FillBar { id: gainedFill }
                FillBar { id: previousFill }
                FillBar { id: goldFill; color: "#00ffc63f" }
                Rectangle {
                    id: divider
                    width: 3
                    height: parent.height
                    color: Theme.light
                }
            }
        }
        ParticleSystem {
            id: burst
            objectName: "Quest Complete Burst"
            anchors.centerIn: rewardSlot
            playOnStart: false
            looping: false
            maxParticles: 40
            burst: 28
            rate: 0
            duration: 0.2
            minLifetime: 0.4
            maxLifetime: 0.8
            minSpeed: 120
            maxSpeed: 300
            damping: 2.5
            minSize: 10
            maxSize: 18
            minSpin: -360
            maxSpin: 360
            colors: [Theme.gold, Theme.goldLight, Theme.light]
            source: "qrc:/art/rewards/spark.svg"
            useUnscaledTime: true
        }
    }

    // A fill drawn from its amount, in the colour the bar gives it.
    component FillBar: FilledImage {
        anchors.fill: parent
        fillAmount: 0

        Rectangle {
            width: Math.max(height, parent.width * parent.fillAmount)
            height: parent.height
            radius: height / 2
            color: parent.color
            visible: parent.fillAmount > 0
        }
    }
}
