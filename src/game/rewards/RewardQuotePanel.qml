import QtQuick
import Keltrum

// The quote at the start of a game: a ticket that slides in from the right edge with what the game pays, and slides
// back out once the player is playing. Anchor it where the ticket should rest; it is the ticket's size.
Item {
    id: panel
    objectName: "Reward Quote Panel"

    // The quote's settings, for whoever places the panel.
    property bool showOnSceneLoad: true
    property var restrictToScenes: []
    property bool showOnPointsEarned: false
    property bool ignoreLevelComplete: false

    implicitWidth: 240
    implicitHeight: 68

    LevelRewardQuote {
        id: quote
        // It goes where the overlay that holds it goes.
        moveToRoot: false
        animator: quoteAnimator
        quoteAmount: amount
        container: ticket
        showOnSceneLoad: panel.showOnSceneLoad
        restrictToScenes: panel.restrictToScenes
        showOnPointsEarned: panel.showOnPointsEarned
        ignoreLevelComplete: panel.ignoreLevelComplete
    }

    Animator {
        id: quoteAnimator
        unscaledTime: true

        AnimatorState {
            name: "Hidden"

            ParallelAnimation {
                PropertyAction { target: ticket; property: "scale"; value: 0 }
                PropertyAction { target: slide; property: "x"; value: ticket.offScreen }
            }
        }
        AnimatorState {
            name: "Appear"

            SequentialAnimation {
                PropertyAction { target: ticket; property: "scale"; value: 1 }
                ParallelAnimation {
                    NumberAnimation {
                        target: slide; property: "x"; from: ticket.offScreen; to: 0
                        duration: 2 * Theme.smooth; easing.type: Easing.OutBack
                    }
                    SequentialAnimation {
                        PauseAnimation { duration: Theme.smooth }
                        NumberAnimation {
                            target: coin; property: "rotation"; from: -30; to: 0
                            duration: Theme.smooth; easing.type: Easing.OutBack
                        }
                    }
                    SequentialAnimation {
                        PauseAnimation { duration: Theme.smooth + Theme.quick }
                        NumberAnimation {
                            target: amount; property: "scale"; to: 1.2; duration: Theme.quick; easing.type: Easing.OutQuad
                        }
                        NumberAnimation {
                            target: amount; property: "scale"; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack
                        }
                    }
                }
                ScriptAction { script: quote.OnAppearAnimationDone() }
            }
        }
        AnimatorState { name: "Shown" }
        AnimatorState {
            name: "Hide"

            SequentialAnimation {
                NumberAnimation {
                    target: slide; property: "x"; to: ticket.offScreen; duration: Theme.smooth; easing.type: Easing.InBack
                }
                PropertyAction { target: ticket; property: "scale"; value: 0 }
            }
        }

        AnimatorTransition { from: "Hidden"; to: "Appear"; when: ({Appear: 1}) }
        AnimatorTransition { from: "Appear"; to: "Shown"; afterClip: true }
        AnimatorTransition { from: "Appear"; to: "Hide"; when: ({Appear: 0}) }
        AnimatorTransition { from: "Shown"; to: "Hide"; when: ({Appear: 0}) }
        AnimatorTransition { from: "Hide"; to: "Appear"; when: ({Appear: 1}) }
        AnimatorTransition { from: "Hide"; to: "Hidden"; afterClip: true }
    }

    Item {
        id: ticket
        objectName: "Reward Quote"

        // Far enough to the right to start beyond the edge of the screen.
        readonly property real offScreen: Stage.width - panel.x + Theme.gap

        anchors.fill: parent
        scale: 0
        transform: Translate { id: slide }

        Art {
            anchors.fill: parent
            name: "meters/ticket"
        }
        Art {
            id: coin
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -2
            width: 46
            height: 46
            name: "dashboard/coin"
        }
        Label {
            id: caption
            anchors { left: parent.left; leftMargin: 76; top: parent.top; topMargin: 8 }
            text: "This game pays"
            color: Theme.inkSoft
            font.pixelSize: Theme.textCaption
        }
        Row {
            anchors { left: caption.left; top: caption.bottom; topMargin: -3 }
            spacing: 6

            Label {
                id: amount
                objectName: "Reward Quote Amount"
                transformOrigin: Item.Left
                text: "0 000"
                color: Theme.goldDark
                font.pixelSize: Theme.textLarge + 4
            }
            Label {
                anchors.baseline: amount.baseline
                text: "points"
                color: Theme.ink
                font.pixelSize: Theme.textCaption + 2
            }
        }
    }
}
