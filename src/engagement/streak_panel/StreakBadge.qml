import QtQuick
import Keltrum

// A streak tier's badge: the tier's picture, a halo that breathes while it is the player's tier, a burst of light when
// it has just been earned, the tokens it needs on a tag below and its bonus on a ribbon across the foot. Each tier's
// template gives it its picture; it takes the size of the place it is put in.
Item {
    id: root

    property string art
    // The ribbon's colours, from the tier's metal.
    property color ribbon: Theme.felt
    property color ribbonEdge: Theme.feltDark
    readonly property BadgeDisplay display: badge

    width: parent ? Math.min(parent.width, parent.height) : 72
    height: width
    anchors.centerIn: parent

    BadgeDisplay {
        id: badge
        showRewardPercentage: true
        animator: badgeAnimator
        requiredTokensText: tokens
        rewardPercentageText: bonus
        percentageText: percent
    }

    Animator {
        id: badgeAnimator
        unscaledTime: true

        AnimatorState {
            name: "Idle"

            ParallelAnimation {
                PropertyAction { target: halo; property: "opacity"; value: 0 }
                PropertyAction { target: picture; property: "scale"; value: 1 }
            }
        }
        AnimatorState {
            name: "Lighting"

            ParallelAnimation {
                NumberAnimation { target: halo; property: "opacity"; to: 1; duration: Theme.smooth }
                NumberAnimation { target: picture; property: "scale"; to: 1.08; duration: Theme.smooth; easing.type: Easing.OutBack }
            }
        }
        // The player's tier: the halo breathes.
        AnimatorState {
            name: "Lit"
            loop: true

            SequentialAnimation {
                PropertyAction { target: picture; property: "scale"; value: 1.08 }
                NumberAnimation { target: halo; property: "opacity"; to: 1; duration: Theme.quick }
                NumberAnimation { target: halo; property: "opacity"; to: 0.55; duration: 5 * Theme.smooth; easing.type: Easing.InOutSine }
                NumberAnimation { target: halo; property: "opacity"; to: 1; duration: 5 * Theme.smooth; easing.type: Easing.InOutSine }
            }
        }
        AnimatorState {
            name: "Dimming"

            ParallelAnimation {
                NumberAnimation { target: halo; property: "opacity"; to: 0; duration: Theme.smooth }
                NumberAnimation { target: picture; property: "scale"; to: 1; duration: Theme.smooth }
            }
        }
        // A badge just earned: it jumps out of a burst of light and settles.
        AnimatorState {
            name: "Flash"

            SequentialAnimation {
                PropertyAction { target: halo; property: "opacity"; value: 0 }
                ParallelAnimation {
                    NumberAnimation { target: burst; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
                    NumberAnimation { target: burst; property: "scale"; from: 0.3; to: 1.5; duration: 3 * Theme.quick; easing.type: Easing.OutCubic }
                    NumberAnimation { target: picture; property: "scale"; from: 0.6; to: 1.2; duration: 2 * Theme.quick; easing.type: Easing.OutBack }
                }
                ParallelAnimation {
                    NumberAnimation { target: burst; property: "opacity"; to: 0; duration: Theme.smooth }
                    NumberAnimation { target: picture; property: "scale"; to: 1; duration: Theme.smooth; easing.type: Easing.InOutQuad }
                }
            }
        }

        // A flash wins over the instant change that comes with it.
        AnimatorTransition { to: "Flash"; trigger: "Flash" }
        AnimatorTransition { from: "Flash"; to: "Idle"; afterClip: true }
        AnimatorTransition { from: "Idle"; to: "Lit"; trigger: "InstantActive"; when: ({Active: true}) }
        AnimatorTransition { from: "Idle"; to: "Lighting"; when: ({Active: true}) }
        AnimatorTransition { from: "Lighting"; to: "Idle"; trigger: "InstantActive"; when: ({Active: false}) }
        AnimatorTransition { from: "Lighting"; to: "Dimming"; when: ({Active: false}) }
        AnimatorTransition { from: "Lighting"; to: "Lit"; afterClip: true; when: ({Active: true}) }
        AnimatorTransition { from: "Lit"; to: "Idle"; trigger: "InstantActive"; when: ({Active: false}) }
        AnimatorTransition { from: "Lit"; to: "Dimming"; when: ({Active: false}) }
        AnimatorTransition { from: "Dimming"; to: "Lit"; trigger: "InstantActive"; when: ({Active: true}) }
        AnimatorTransition { from: "Dimming"; to: "Lighting"; when: ({Active: true}) }
        AnimatorTransition { from: "Dimming"; to: "Idle"; afterClip: true; when: ({Active: false}) }
    }

    Art {
        id: halo
        anchors.centerIn: parent
        width: parent.width * 1.5
        height: width
        name: "streak/badge-halo"
        opacity: 0
    }
    Art {
        id: burst
        anchors.centerIn: parent
        width: parent.width * 1.4
        height: width
        name: "streak/badge-halo"
        opacity: 0
    }
    Art {
        id: picture
        objectName: "Badge Picture"
        anchors.fill: parent
        name: root.art
    }
    // The tap reaches the badge and goes on to what holds it.
    TapHandler { onTapped: badge.OnPointerClick() }

    Rectangle {
        id: bonusRibbon
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -height / 3 }
        width: bonusRow.width + Theme.gapSmall * 2
        height: Math.max(18, root.height * 0.3)
        radius: height / 2
        color: root.ribbon
        border { width: 2; color: root.ribbonEdge }
        visible: bonus.visible

        Row {
            id: bonusRow
            anchors.centerIn: parent

            Label { text: "+"; color: Theme.light; font.pixelSize: bonusRibbon.height * 0.7 }
            Label { id: bonus; objectName: "Badge Bonus"; color: Theme.light; font.pixelSize: bonusRibbon.height * 0.7 }
            Label { id: percent; objectName: "Badge Percent"; text: "%"; color: Theme.light; font.pixelSize: bonusRibbon.height * 0.7 }
        }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: Theme.gapSmall / 2 }
        width: tokens.width + Theme.gapSmall * 2
        height: tokens.height + 2
        radius: height / 2
        color: Theme.shade
        visible: tokens.visible

        Label {
            id: tokens
            objectName: "Badge Required Tokens"
            anchors.centerIn: parent
            color: Theme.goldLight
            font.pixelSize: Theme.textCaption
        }
    }
}
