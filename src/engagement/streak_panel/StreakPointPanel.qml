import QtQuick
import Keltrum

// The streak panel: the badge of the player's tier, their streak points beside the streak coin, and, while a quest
// waits to be claimed, a gold rim that breathes, a light that sweeps across and a "Claim" tag. It slides in from the
// left and out again, or shows at once; a tap opens the streak window.
Item {
    id: root

    readonly property StreakPointPanelDisplay display: panelDisplay
    // Where the in-game coin hovers: over the points.
    readonly property Item coinAnchor: icon
    property alias interactive: face.interactable
    // Off in the game, where the count-up sets the points and no quest is claimed.
    property bool followsRewardConfig: true

    width: parent ? Math.min(parent.width, Theme.sheetWidth) : Theme.sheetWidth
    height: 64
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    StreakPointPanelDisplay {
        id: panelDisplay
        button: face
        streakPointsText: points
        panelAnimator: slide
        shineAnimator: glow
        badgeLoader: badges
        panelIcon: icon.display
        autoUpdateStreakPoints: root.followsRewardConfig
        shineWhenClaimableQuestAvailable: root.followsRewardConfig
    }
    BadgeLoader {
        id: badges
        badgeContainer: badgeSlot
    }

    Animator {
        id: slide
        unscaledTime: true

        AnimatorState {
            name: "Hidden"

            ParallelAnimation {
                PropertyAction { target: face; property: "x"; value: -root.width - Theme.gap }
                PropertyAction { target: face; property: "opacity"; value: 0 }
            }
        }
        AnimatorState {
            name: "Sliding In"

            ParallelAnimation {
                NumberAnimation { target: face; property: "x"; to: 0; duration: 2 * Theme.smooth; easing.type: Easing.OutBack; easing.overshoot: 1.1 }
                NumberAnimation { target: face; property: "opacity"; to: 1; duration: Theme.smooth }
            }
        }
        AnimatorState {
            name: "Shown"

            ParallelAnimation {
                PropertyAction { target: face; property: "x"; value: 0 }
                PropertyAction { target: face; property: "opacity"; value: 1 }
            }
        }
        AnimatorState {
            name: "Sliding Out"

            ParallelAnimation {
                NumberAnimation { target: face; property: "x"; to: -root.width - Theme.gap; duration: 2 * Theme.smooth; easing.type: Easing.InBack }
                NumberAnimation { target: face; property: "opacity"; to: 0; duration: 2 * Theme.smooth }
            }
        }

        AnimatorTransition { to: "Shown"; trigger: "Instantly Visible"; when: ({Visible: true}) }
        AnimatorTransition { from: "Hidden"; to: "Sliding In"; when: ({Visible: true}) }
        AnimatorTransition { from: "Sliding In"; to: "Shown"; afterClip: true }
        AnimatorTransition { from: "Sliding In"; to: "Sliding Out"; when: ({Visible: false}) }
        AnimatorTransition { from: "Shown"; to: "Sliding Out"; when: ({Visible: false}) }
        AnimatorTransition { from: "Sliding Out"; to: "Sliding In"; when: ({Visible: true}) }
        AnimatorTransition { from: "Sliding Out"; to: "Hidden"; afterClip: true }
    }

    Animator {
        id: glow
        unscaledTime: true

        AnimatorState {
            name: "Dull"

            ParallelAnimation {
                NumberAnimation { target: rim; property: "opacity"; to: 0; duration: Theme.smooth }
                PropertyAction { target: claimTag; property: "visible"; value: false }
                ScriptAction { script: sweep.StopShine() }
            }
        }
        // A quest waits: the rim breathes and a light sweeps across now and then.
        AnimatorState {
            name: "Shining"
            loop: true

            SequentialAnimation {
                PropertyAction { target: claimTag; property: "visible"; value: true }
                ScriptAction { script: sweep.PlayShine() }
                NumberAnimation { target: rim; property: "opacity"; to: 1; duration: 3 * Theme.smooth; easing.type: Easing.InOutSine }
                NumberAnimation { target: rim; property: "opacity"; to: 0.35; duration: 3 * Theme.smooth; easing.type: Easing.InOutSine }
            }
        }

        AnimatorTransition { from: "Dull"; to: "Shining"; when: ({Shining: true}) }
        AnimatorTransition { from: "Shining"; to: "Dull"; when: ({Shining: false}) }
    }

    AbstractButton {
        id: face
        objectName: "Streak Panel"
        width: root.width
        height: root.height
        scale: pressed ? 0.97 : 1
        onClicked: panelDisplay.Open()

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Rectangle {
            id: body
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#5b3fd0" }
                GradientStop { position: 1; color: Theme.boostDark }
            }
            border { width: 2; color: Theme.glass }
        }
        Rectangle {
            id: rim
            anchors { fill: parent; margins: -3 }
            radius: height / 2
            color: "transparent"
            border { width: 3; color: Theme.gold }
            opacity: 0
        }
        // The sweep of light, kept inside the pill.
        Item {
            anchors { fill: parent; margins: 3 }
            clip: true

            Rectangle {
                id: glint
                x: -80
                width: 36
                height: parent.height * 1.6
                y: -parent.height * 0.3
                rotation: 20
                opacity: 0.35
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#00ffffff" }
                    GradientStop { position: 0.5; color: Theme.light }
                    GradientStop { position: 1; color: "#00ffffff" }
                }
            }
            Shine { id: sweep; shine: glint; speed: 0.8; localXRange: Qt.point(-80, 480); isLooping: true; delayBetweenCycles: 2.5; useUnscaledTime: true }
        }

        // The socket shows only under a badge: the first tier has none to show, and the points then take its place.
        Rectangle {
            id: badgeSeat
            objectName: "Streak Panel Badge Seat"
            x: 4
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 8
            height: width
            radius: width / 2
            color: Theme.shade
            border { width: 2; color: Theme.glass }
            visible: badgeSlot.visibleChildren.length > 0
        }
        Item {
            id: badgeSlot
            objectName: "Streak Panel Badge"
            anchors { fill: badgeSeat; margins: 4 }

            // Until the tier's badge comes: the flame of the streak.
            Art {
                SceneObject.tag: "Placeholder"
                anchors.centerIn: parent
                width: parent.width * 0.7
                height: width
                name: "rewards/streak-coin"
                opacity: 0.5
            }
        }
        Column {
            anchors {
                left: badgeSeat.visible ? badgeSeat.right : parent.left
                leftMargin: badgeSeat.visible ? Theme.gap : Theme.gapLarge
                verticalCenter: parent.verticalCenter
            }
            spacing: -2

            Label {
                text: "Streak points"
                color: Theme.lightSoft
                font.pixelSize: Theme.textCaption
            }
            Row {
                spacing: Theme.gapSmall

                StreakPointsReward {
                    id: icon
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 30
                }
                Label {
                    id: points
                    objectName: "Streak Points"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "???"
                    color: Theme.goldLight
                    font.pixelSize: Theme.textLarge
                    wrapMode: Text.NoWrap
                }
            }
        }
        Rectangle {
            id: claimTag
            objectName: "Streak Panel Claim"
            anchors { right: chevron.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            width: claimText.implicitWidth + 2 * Theme.gap
            height: 30
            radius: height / 2
            color: Theme.gold
            border { width: 2; color: Theme.goldDark }
            visible: false

            Label {
                id: claimText
                anchors.centerIn: parent
                text: "Claim"
                color: Theme.ink
                font.pixelSize: Theme.textCaption + 2
            }
        }
        Label {
            id: chevron
            anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            text: "›"
            color: Theme.light
            font.pixelSize: Theme.textTitle
            visible: face.interactable
        }
    }
}
