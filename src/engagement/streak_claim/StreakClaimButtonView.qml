import QtQuick
import Keltrum

// The piggy bank's collect button: gold and shining while the streak points can be collected, grey under a padlock
// while they cannot; a tap on the padlock jiggles it, and the padlock springs open when the points come due.
Item {
    id: root

    property alias claim: claim
    property alias button: face

    // Before the claim: the streak window lets a player who tries to collect out, however the claim ends.
    signal collectPressed()

    implicitWidth: 240
    implicitHeight: Theme.buttonHeight + 12

    StreakPointClaimButton {
        id: claim

        ownButton: claimState
        lockDisplay: lock
        ownAnimator: shine
        redeemZorvoPointWindowTemplate: "streak/points-gift-window"
        clickSound: "qrc:/sounds/uiButton1.wav"
        rejectSound: "qrc:/sounds/uiError.wav"
        soundEffectsChannel: SoundEffectsChannel {}
    }
    ClaimButton {
        id: claimState

        button: face
        buttonText: caption
        loadingText: loading
        claimableSprite: "collect"
        notClaimableSprite: "locked"
        claimedSprite: "collected"
    }

    AbstractButton {
        id: face

        objectName: "Collect Streak Points"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.buttonHeight
        onClicked: {
            root.collectPressed()
            claim.OnClaimButtonPressed()
        }

        readonly property var look: ({
            collect: { face: Theme.gold, edge: Theme.goldDark, text: Theme.ink, label: "Collect" },
            locked: { face: Theme.paperShade, edge: Theme.paperEdge, text: Theme.inkSoft, label: "Locked" },
            collected: { face: Theme.green, edge: Theme.greenDark, text: Theme.light, label: "Collected" }
        })[claimState.sprite] || { face: Theme.paperShade, edge: Theme.paperEdge, text: Theme.inkSoft, label: "" }

        Rectangle {
            y: Theme.buttonDepth
            width: parent.width
            height: parent.height - y
            radius: Theme.radius
            color: face.look.edge
        }
        Rectangle {
            id: top

            y: face.pressed ? Theme.buttonDepth - 1 : 0
            width: parent.width
            height: parent.height - Theme.buttonDepth
            radius: Theme.radius
            color: face.look.face
            clip: true

            Behavior on y { NumberAnimation { duration: Theme.quick } }

            // A light that sweeps across while the points wait to be collected.
            Rectangle {
                id: sweep

                width: 36
                height: parent.height * 2
                y: -parent.height / 2
                x: -width
                rotation: 20
                color: Theme.light
                opacity: 0.45
            }

            Label {
                anchors.fill: parent
                anchors.leftMargin: Theme.touchTarget
                anchors.rightMargin: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: loading.visible ? "" : face.look.label
                color: face.look.text
                font.pixelSize: Theme.textButton
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.textCaption
            }
            // What the button's state sets, when it says more than its picture.
            Label {
                id: caption

                anchors.centerIn: parent
                color: face.look.text
                font.pixelSize: Theme.textCaption
                visible: text !== ""
            }
            Label {
                id: loading

                anchors.centerIn: parent
                text: "Collecting…"
                color: face.look.text
                font.pixelSize: Theme.textButton
                visible: false
            }
        }
    }

    Animator {
        id: shine

        AnimatorState { name: "Still" }
        AnimatorState {
            name: "Shining"
            loop: true

            SequentialAnimation {
                NumberAnimation { target: sweep; property: "x"; from: -sweep.width; to: root.width + sweep.width; duration: 3 * Theme.smooth; easing.type: Easing.InOutQuad }
                PauseAnimation { duration: Theme.nudgeGap / 2 }
            }
        }
        AnimatorTransition { to: "Shining"; when: ({ Shining: true }) }
        AnimatorTransition { to: "Still"; when: ({ Shining: false }) }
    }

    // The padlock sits on the button's left end; its shackle lifts away when it opens.
    Item {
        id: padlock

        x: Theme.gapSmall
        anchors.verticalCenter: face.verticalCenter
        anchors.verticalCenterOffset: -Theme.buttonDepth
        width: 52
        height: 52
        transformOrigin: Item.Bottom

        Art { id: shackle; anchors.fill: parent; name: "streak/padlock-shackle"; asynchronous: false }
        Art { anchors.fill: parent; name: "streak/padlock"; asynchronous: false }

        Animator {
            id: lockAnimator

            AnimatorState {
                name: "Locked"

                ParallelAnimation {
                    PropertyAction { target: padlock; property: "opacity"; value: 1 }
                    PropertyAction { target: padlock; property: "rotation"; value: 0 }
                    PropertyAction { target: shackle; property: "y"; value: 0 }
                }
            }
            AnimatorState {
                name: "Jiggle"

                SequentialAnimation {
                    NumberAnimation { target: padlock; property: "rotation"; to: -14; duration: Theme.quick / 2 }
                    NumberAnimation { target: padlock; property: "rotation"; to: 12; duration: Theme.quick }
                    NumberAnimation { target: padlock; property: "rotation"; to: -8; duration: Theme.quick }
                    NumberAnimation { target: padlock; property: "rotation"; to: 0; duration: Theme.quick; easing.type: Easing.OutBack }
                }
            }
            AnimatorState {
                name: "Unlocking"

                SequentialAnimation {
                    ScriptAction { script: lock.OnUnlockStarted() }
                    NumberAnimation { target: shackle; property: "y"; to: -12; duration: Theme.smooth; easing.type: Easing.OutBack }
                    ScriptAction { script: lock.OnUnlockLoopMovingUp() }
                    ParallelAnimation {
                        NumberAnimation { target: padlock; property: "opacity"; to: 0; duration: Theme.smooth }
                        NumberAnimation { target: padlock; property: "scale"; from: 1; to: 1.3; duration: Theme.smooth }
                    }
                    PropertyAction { target: padlock; property: "scale"; value: 1 }
                }
            }
            AnimatorState {
                name: "Open"

                PropertyAction { target: padlock; property: "opacity"; value: 0 }
            }
            AnimatorTransition { from: "Locked"; to: "Jiggle"; trigger: "Jiggle" }
            AnimatorTransition { from: "Jiggle"; to: "Locked"; afterClip: true }
            AnimatorTransition { from: "Locked"; to: "Unlocking"; when: ({ Unlocked: true }) }
            AnimatorTransition { from: "Unlocking"; to: "Open"; afterClip: true }
            AnimatorTransition { from: "Open"; to: "Locked"; when: ({ Unlocked: false }) }
            AnimatorTransition { from: "Unlocking"; to: "Locked"; when: ({ Unlocked: false }) }
        }
        LockDisplay {
            id: lock

            ownAnimator: lockAnimator
        }
    }
}
