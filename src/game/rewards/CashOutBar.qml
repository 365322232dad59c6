import QtQuick
import Keltrum

// The cash-out progress bar of the points panel: a track and the fill that grows with the balance. When a cash-out
// becomes possible a flare bursts at the fill's end, the fill turns gold and light sweeps across it twice. It takes
// the width it is given; the points panel reaches its logic through `progressDisplay`.
Item {
    id: bar
    objectName: "Cash Out Bar"

    readonly property CashOutProgressDisplay progressDisplay: display

    implicitWidth: 300
    implicitHeight: 26

    CashOutProgressDisplay {
        id: display
        fillBar: fill
        onCashoutBecameAvailable: barAnimator.SetBool("Ready", true)
        onCashoutBecameUnavailable: barAnimator.SetBool("Ready", false)
        onFirstShine: sweep.Animate()
        onSecondShine: sweep.Animate()
    }

    Animator {
        id: barAnimator
        unscaledTime: true

        AnimatorState {
            name: "Filling"

            NumberAnimation { target: gold; property: "opacity"; to: 0; duration: Theme.smooth }
        }
        AnimatorState {
            name: "Ready"

            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation {
                        target: flare; property: "scale"; from: 0.2; to: 1.6; duration: 3 * Theme.quick
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation { target: flare; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
                }
                ScriptAction { script: display.BigFlashAppears() }
                ParallelAnimation {
                    NumberAnimation { target: flare; property: "opacity"; to: 0; duration: 2 * Theme.smooth }
                    NumberAnimation { target: gold; property: "opacity"; to: 1; duration: Theme.smooth }
                    SequentialAnimation {
                        PauseAnimation { duration: Theme.quick }
                        ScriptAction { script: display.FirstShineAppears() }
                    }
                }
                PauseAnimation { duration: 2 * Theme.smooth }
                ScriptAction { script: display.SecondShineAppears() }
                PauseAnimation { duration: 2 * Theme.smooth }
            }
        }
        // Ready to cash out: the gold breathes.
        AnimatorState {
            name: "Full"
            loop: true

            SequentialAnimation {
                NumberAnimation { target: gold; property: "opacity"; to: 0.8; duration: 4 * Theme.smooth; easing.type: Easing.InOutSine }
                NumberAnimation { target: gold; property: "opacity"; to: 1; duration: 4 * Theme.smooth; easing.type: Easing.InOutSine }
            }
        }

        AnimatorTransition { from: "Filling"; to: "Ready"; when: ({Ready: true}) }
        AnimatorTransition { from: "Ready"; to: "Full"; afterClip: true; when: ({Ready: true}) }
        AnimatorTransition { from: "Ready"; to: "Filling"; afterClip: true; when: ({Ready: false}) }
        AnimatorTransition { from: "Full"; to: "Filling"; when: ({Ready: false}) }
    }

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: Theme.shade
        border { width: 2; color: Theme.glass }
    }
    FilledImage {
        id: fill
        objectName: "Cash Out Bar Fill"
        anchors { fill: track; margins: 3 }
        fillAmount: 0

        Item {
            id: shown
            width: Math.max(height, parent.width * parent.fillAmount)
            height: parent.height
            visible: parent.fillAmount > 0
            clip: true

            Rectangle {
                width: fill.width
                height: parent.height
                radius: height / 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.greenDark }
                    GradientStop { position: 1; color: Theme.green }
                }
            }
            Rectangle {
                id: gold
                width: fill.width
                height: parent.height
                radius: height / 2
                opacity: 0
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.goldDark }
                    GradientStop { position: 1; color: Theme.gold }
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
                height: parent.height / 3
                radius: height / 2
                color: Theme.glass
            }
            Art {
                id: streak
                y: -4
                width: 24
                height: parent.height + 8
                name: "dashboard/shine"
                asynchronous: false
                visible: false
            }
            Shine {
                id: sweep
                shine: streak
                localXRange: Qt.point(-streak.width, fill.width)
                speed: 0.45
                useUnscaledTime: true
                shineTransformOnlyActiveDuringAnimation: true
            }
        }
    }
    Art {
        id: flare
        x: fill.x + shown.width - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        height: 36
        name: "meters/flare"
        asynchronous: false
        opacity: 0
    }
}
