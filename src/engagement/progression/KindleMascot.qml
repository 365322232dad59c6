import QtQuick
import Keltrum

// Kindle, the streak's mascot: a round little ember with a flickering tuft. Its clips are the states of `clips`:
// "Idle" (it breathes and blinks), "Cheer" (arms up, two hops), "Jump" (a big squashy leap), "Spin" (a turn in the
// air) and "Wave". It fills the height it is given, standing on its bottom edge.
Item {
    id: root

    readonly property Animator clips: clipAnimator
    // Frame units to pixels: the parts are drawn in a frame of 160.
    readonly property real unit: height / 160

    implicitWidth: 160
    implicitHeight: 160

    Animator {
        id: clipAnimator
        unscaledTime: true

        AnimatorState {
            name: "Idle"
            loop: true

            ParallelAnimation {
                SequentialAnimation {
                    NumberAnimation { target: bounce; property: "y"; to: -4; duration: 1200; easing.type: Easing.InOutSine }
                    NumberAnimation { target: bounce; property: "y"; to: 0; duration: 1200; easing.type: Easing.InOutSine }
                }
                SequentialAnimation {
                    NumberAnimation { target: flicker; property: "yScale"; to: 1.12; duration: 300; easing.type: Easing.InOutSine }
                    NumberAnimation { target: flicker; property: "yScale"; to: 0.94; duration: 400; easing.type: Easing.InOutSine }
                    NumberAnimation { target: flicker; property: "yScale"; to: 1.06; duration: 500; easing.type: Easing.InOutSine }
                    NumberAnimation { target: flicker; property: "yScale"; to: 1; duration: 1200; easing.type: Easing.InOutSine }
                }
                SequentialAnimation {
                    PropertyAction { targets: [leftArm, rightArm]; property: "rotation"; value: 0 }
                    PauseAnimation { duration: 2100 }
                    PropertyAction { target: eyes; property: "visible"; value: false }
                    PauseAnimation { duration: 150 }
                    PropertyAction { target: eyes; property: "visible"; value: true }
                }
            }
        }
        AnimatorState {
            name: "Cheer"

            SequentialAnimation {
                PropertyAction { target: eyes; property: "visible"; value: false }
                ParallelAnimation {
                    NumberAnimation { target: leftArm; property: "rotation"; to: 110; duration: 180; easing.type: Easing.OutBack }
                    NumberAnimation { target: rightArm; property: "rotation"; to: -110; duration: 180; easing.type: Easing.OutBack }
                }
                SequentialAnimation {
                    loops: 2
                    NumberAnimation { target: bounce; property: "y"; to: -22; duration: 200; easing.type: Easing.OutQuad }
                    NumberAnimation { target: bounce; property: "y"; to: 0; duration: 200; easing.type: Easing.InQuad }
                }
                ParallelAnimation {
                    NumberAnimation { target: leftArm; property: "rotation"; to: 0; duration: 240 }
                    NumberAnimation { target: rightArm; property: "rotation"; to: 0; duration: 240 }
                }
                PropertyAction { target: eyes; property: "visible"; value: true }
            }
        }
        AnimatorState {
            name: "Jump"

            SequentialAnimation {
                NumberAnimation { target: squash; property: "yScale"; to: 0.8; duration: 160; easing.type: Easing.OutQuad }
                ParallelAnimation {
                    NumberAnimation { target: squash; property: "yScale"; to: 1.15; duration: 140 }
                    NumberAnimation { target: bounce; property: "y"; to: -52; duration: 320; easing.type: Easing.OutQuad }
                    NumberAnimation { target: leftArm; property: "rotation"; to: 70; duration: 200 }
                    NumberAnimation { target: rightArm; property: "rotation"; to: -70; duration: 200 }
                }
                ParallelAnimation {
                    NumberAnimation { target: squash; property: "yScale"; to: 1; duration: 200 }
                    NumberAnimation { target: bounce; property: "y"; to: 0; duration: 280; easing.type: Easing.InQuad }
                    NumberAnimation { target: leftArm; property: "rotation"; to: 0; duration: 280 }
                    NumberAnimation { target: rightArm; property: "rotation"; to: 0; duration: 280 }
                }
                NumberAnimation { target: squash; property: "yScale"; to: 0.85; duration: 90; easing.type: Easing.OutQuad }
                NumberAnimation { target: squash; property: "yScale"; to: 1; duration: 220; easing.type: Easing.OutBack }
            }
        }
        AnimatorState {
            name: "Spin"

            SequentialAnimation {
                NumberAnimation { target: bounce; property: "y"; to: -30; duration: 220; easing.type: Easing.OutQuad }
                NumberAnimation { target: turn; property: "angle"; from: 0; to: 360; duration: 560; easing.type: Easing.InOutQuad }
                NumberAnimation { target: bounce; property: "y"; to: 0; duration: 220; easing.type: Easing.InQuad }
                NumberAnimation { target: squash; property: "yScale"; to: 0.88; duration: 90 }
                NumberAnimation { target: squash; property: "yScale"; to: 1; duration: 200; easing.type: Easing.OutBack }
            }
        }
        AnimatorState {
            name: "Wave"

            SequentialAnimation {
                NumberAnimation { target: rightArm; property: "rotation"; to: -120; duration: 220; easing.type: Easing.OutBack }
                SequentialAnimation {
                    loops: 3
                    NumberAnimation { target: rightArm; property: "rotation"; to: -90; duration: 160; easing.type: Easing.InOutSine }
                    NumberAnimation { target: rightArm; property: "rotation"; to: -125; duration: 160; easing.type: Easing.InOutSine }
                }
                NumberAnimation { target: rightArm; property: "rotation"; to: 0; duration: 260 }
            }
        }
    }

    // Every part lies in the same frame, so one transform moves them together.
    Item {
        id: frame
        width: 160
        height: 160
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        scale: root.unit
        transformOrigin: Item.Bottom

        Art { x: 46; y: 128; width: 32; height: 24; name: "streak/kindle-foot"; detail: root.unit }
        Art { x: 82; y: 128; width: 32; height: 24; name: "streak/kindle-foot"; detail: root.unit; mirror: true }

        Item {
            id: bounce
            width: 160
            height: 160
            transform: [
                Scale { id: squash; origin.x: 80; origin.y: 140; xScale: 2 - yScale }
            ]

            Item {
                id: spinner
                anchors.fill: parent
                transform: Rotation { id: turn; origin.x: 80; origin.y: 92 }

                Art {
                    id: leftArm
                    x: -6; y: 76; width: 40; height: 40
                    name: "streak/kindle-arm"
                    detail: root.unit
                    transformOrigin: Item.Right
                }
                Art {
                    id: rightArm
                    x: 126; y: 76; width: 40; height: 40
                    name: "streak/kindle-arm"
                    detail: root.unit
                    mirror: true
                    transformOrigin: Item.Left
                }
                Art {
                    anchors.fill: parent
                    name: "streak/kindle-tuft"
                    detail: root.unit
                    transform: Scale { id: flicker; origin.x: 80; origin.y: 54 }
                }
                Art { anchors.fill: parent; name: "streak/kindle-body"; detail: root.unit }
                Art { id: eyes; anchors.fill: parent; name: "streak/kindle-eyes"; detail: root.unit }
                Art { anchors.fill: parent; visible: !eyes.visible; name: "streak/kindle-eyes-closed"; detail: root.unit }
                Art { anchors.fill: parent; name: "streak/kindle-mouth"; detail: root.unit }
            }
        }
    }
}
