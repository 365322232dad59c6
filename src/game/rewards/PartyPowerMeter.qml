import QtQuick
import Keltrum

// The party power popup of the game scene: the bolt and the allowance as "now/most". "Show" pops it up and counts one
// unit down with a burst on the bolt; "ShowNone" pops it up without that. Either way it hands back to the points
// panel, and it goes when both are off again. Anchor it where it should stand; it is the size of its pill.
Item {
    id: meter
    objectName: "Party Power Meter"

    implicitWidth: 236
    implicitHeight: 84

    PartyPower {
        id: power
        // It goes where the overlay that holds it goes.
        moveToRoot: false
        partyPowerText: total
        partyPowerAnimator: animator
        icon: bolt
        explosion: Component { PartyPowerBurst {} }
    }

    Animator {
        id: animator
        unscaledTime: true

        AnimatorState {
            name: "Hidden"

            ParallelAnimation {
                PropertyAction { target: popup; property: "scale"; value: 0 }
                PropertyAction { target: popup; property: "opacity"; value: 0 }
            }
        }
        // The pill pops up with the value before the game; the meter writes the value after it half a second in,
        // just as the burst hides the bolt, and the number swells.
        AnimatorState {
            name: "Show"

            SequentialAnimation {
                ScriptAction { script: power.SetIsVisible() }
                ParallelAnimation {
                    NumberAnimation {
                        target: popup; property: "scale"; from: 0.3; to: 1; duration: 300; easing.type: Easing.OutBack
                    }
                    NumberAnimation { target: popup; property: "opacity"; from: 0; to: 1; duration: 160 }
                }
                PauseAnimation { duration: 130 }
                ScriptAction { script: power.DeductPartyPower() }
                ParallelAnimation {
                    SequentialAnimation {
                        NumberAnimation {
                            target: bolt; property: "scale"; to: 1.3; duration: 110; easing.type: Easing.OutQuad
                        }
                        NumberAnimation {
                            target: bolt; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack
                        }
                    }
                    SequentialAnimation {
                        PauseAnimation { duration: 90 }
                        NumberAnimation {
                            target: total; property: "scale"; to: 1.4; duration: 120; easing.type: Easing.OutQuad
                        }
                        NumberAnimation {
                            target: total; property: "scale"; to: 1; duration: 360; easing.type: Easing.OutBack
                        }
                    }
                }
                PauseAnimation { duration: 200 }
                ScriptAction { script: power.PartyPowerPopupAnimationDone() }
                PauseAnimation { duration: 100 }
                ScriptAction { script: power.ShowPoints() }
                PauseAnimation { duration: 100 }
                ScriptAction { script: power.PartyPowerAnimationDone() }
            }
        }
        AnimatorState {
            name: "ShowNone"

            SequentialAnimation {
                ScriptAction { script: power.SetIsVisible() }
                ParallelAnimation {
                    NumberAnimation {
                        target: popup; property: "scale"; from: 0.3; to: 1; duration: 300; easing.type: Easing.OutBack
                    }
                    NumberAnimation { target: popup; property: "opacity"; from: 0; to: 1; duration: 160 }
                }
                PauseAnimation { duration: 300 }
                ScriptAction { script: power.PartyPowerPopupAnimationDone() }
                PauseAnimation { duration: 100 }
                ScriptAction { script: power.ShowPoints() }
                PauseAnimation { duration: 100 }
                ScriptAction { script: power.PartyPowerAnimationDone() }
            }
        }
        AnimatorState { name: "Shown" }
        AnimatorState {
            name: "Hide"

            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: popup; property: "scale"; to: 0.5; duration: 220; easing.type: Easing.InBack }
                    NumberAnimation { target: popup; property: "opacity"; to: 0; duration: 220 }
                }
                ScriptAction { script: power.SetIsHidden() }
            }
        }

        // A clip always plays to its end, so that the hand-back it carries always comes. A new request replays it.
        AnimatorTransition { from: "Hidden"; to: "Show"; trigger: "Show" }
        AnimatorTransition { from: "Hidden"; to: "ShowNone"; trigger: "ShowNone" }
        AnimatorTransition { from: "Show"; to: "Shown"; afterClip: true }
        AnimatorTransition { from: "ShowNone"; to: "Shown"; afterClip: true }
        AnimatorTransition { from: "Shown"; to: "Show"; trigger: "Show" }
        AnimatorTransition { from: "Shown"; to: "ShowNone"; trigger: "ShowNone" }
        AnimatorTransition { from: "Shown"; to: "Hide"; when: ({Show: false, ShowNone: false}) }
        AnimatorTransition { from: "Hide"; to: "Hidden"; afterClip: true }
    }

    Item {
        id: popup
        anchors.fill: parent
        scale: 0
        opacity: 0

        // A glowing edge in the meter's colours around a dark pill.
        Rectangle {
            anchors { fill: pill; margins: -3 }
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.partyPower }
                GradientStop { position: 1; color: Theme.boost }
            }
        }
        Rectangle {
            id: pill
            anchors { left: parent.left; leftMargin: 24; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 64
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#1d4d6b" }
                GradientStop { position: 0.5; color: Theme.night }
            }
        }
        Label {
            id: caption
            anchors { left: pill.left; leftMargin: 68; top: pill.top; topMargin: 8 }
            text: "Party power"
            color: Theme.lightSoft
            font.pixelSize: Theme.textCaption
        }
        Label {
            id: total
            objectName: "Party Power Meter Total"
            anchors { left: caption.left; top: caption.bottom; topMargin: -4 }
            transformOrigin: Item.Left
            color: Theme.light
            font.pixelSize: Theme.textTitle - 2
        }
        Art {
            id: bolt
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 84
            height: 84
            name: "dashboard/bolt"
            asynchronous: false
        }
    }
}
