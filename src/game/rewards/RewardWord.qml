import QtQuick
import Keltrum

// A celebration's word over the balance: it pops in, holds a moment, and drifts up as it fades, and then it goes. It is
// drawn character by character, so that a word may wave.
TextMesh {
    id: word

    // How long it holds, in milliseconds, and how far it drifts.
    property int hold: 600
    property real drift: 36

    anchors.centerIn: parent
    color: Theme.light
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textBody
    font.weight: Font.Bold
    style: TextMesh.Raised
    styleColor: Theme.feltDark
    horizontalAlignment: Qt.AlignHCenter
    scale: 0.3
    opacity: 0
    transform: Translate { id: rise }

    RewardTierText { id: tierText }
    Animator {
        unscaledTime: true

        AnimatorState {
            name: "Pop"

            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation {
                        target: word; property: "scale"; from: 0.3; to: 1
                        duration: 2 * Theme.smooth; easing.type: Easing.OutBack; easing.overshoot: 2.6
                    }
                    NumberAnimation { target: word; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
                }
                PauseAnimation { duration: word.hold }
                ParallelAnimation {
                    NumberAnimation {
                        target: rise; property: "y"; to: -word.drift; duration: 2 * Theme.smooth; easing.type: Easing.InQuad
                    }
                    NumberAnimation { target: word; property: "opacity"; to: 0; duration: 2 * Theme.smooth }
                }
                ScriptAction { script: tierText.OnAnimationDone() }
            }
        }
    }
}
