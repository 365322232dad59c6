import QtQuick
import Keltrum

// The window of a multiplier being turned on: a pulsing badge while the server answers, then the multiplier with a
// button that sends the badge flying to the dashboard's.
Item {
    id: root
    objectName: "Multiplier Window"
    anchors.fill: parent

    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay
        sortingOrder: 20

        Rectangle {
            id: scrim
            anchors.fill: parent
            color: Theme.scrim

            InputBlocker {}
        }

        // A dark card, so that the dashboard below does not show through the window's words.
        Rectangle {
            anchors { fill: card; margins: -Theme.gapLarge }
            radius: Theme.radiusLarge
            color: Theme.night
            border { width: 2; color: Theme.glass }
            opacity: scrim.opacity
        }
        Column {
            id: card
            anchors.centerIn: parent
            spacing: Theme.gap

            Label {
                id: heading
                anchors.horizontalCenter: parent.horizontalCenter
                text: window.activated ? "Multiplier on!" : "Turning on your multiplier…"
                color: Theme.light
                font.pixelSize: Theme.textTitle
                horizontalAlignment: Text.AlignHCenter
                width: Math.min(root.width - 2 * Theme.gapLarge, Theme.sheetWidth)
                wrapMode: Text.WordWrap
            }
            Item {
                id: badge
                objectName: "Multiplier Window Badge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                height: 160

                Art {
                    id: burst
                    anchors.fill: parent
                    name: "dashboard/multiplier"
                }
                Label {
                    id: amount
                    objectName: "Multiplier Window Amount"
                    anchors.centerIn: parent
                    width: parent.width - 40
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.light
                    font.pixelSize: Theme.textDisplay
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textLarge
                    style: Text.Outline
                    styleColor: Theme.boostDark
                    visible: false
                }
            }
            Label {
                id: logInToEarn
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Log in to earn more with it"
                color: Theme.lightSoft
                font.pixelSize: Theme.textBody
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Every game earns more points while it lasts."
                color: Theme.lightSoft
                font.pixelSize: Theme.textBody
                width: heading.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                opacity: window.activated ? 1 : 0
            }
            PillButton {
                id: collect
                objectName: "Multiplier Window Collect"
                anchors.horizontalCenter: parent.horizontalCenter
                kind: PillButton.Gold
                text: "Awesome!"
                opacity: window.activated ? 1 : 0
                enabled: window.activated && animator.state === "Activated"
                onClicked: animator.SetTrigger("Dismiss")
            }
        }

        Animator {
            id: animator
            unscaledTime: true

            // While the server answers, the badge beats.
            AnimatorState {
                name: "Waiting"
                loop: true

                SequentialAnimation {
                    NumberAnimation { target: badge; property: "scale"; from: 1; to: 1.08; duration: 2 * Theme.smooth; easing.type: Easing.InOutSine }
                    NumberAnimation { target: badge; property: "scale"; from: 1.08; to: 1; duration: 2 * Theme.smooth; easing.type: Easing.InOutSine }
                }
            }
            AnimatorState {
                name: "Activated"

                SequentialAnimation {
                    NumberAnimation { target: badge; property: "scale"; to: 1.3; duration: Theme.smooth; easing.type: Easing.OutBack }
                    NumberAnimation { target: badge; property: "scale"; to: 1; duration: Theme.smooth }
                }
            }
            AnimatorState {
                name: "Dismissing"

                SequentialAnimation {
                    NumberAnimation { targets: [heading, logInToEarn, collect]; property: "opacity"; to: 0; duration: Theme.quick }
                    ScriptAction { script: window.OnDismissAnimationEvent() }
                }
            }
            AnimatorTransition { from: "Waiting"; to: "Activated"; trigger: "Activated" }
            AnimatorTransition { from: "Activated"; to: "Dismissing"; trigger: "Dismiss" }
        }
    }

    ActivateMultiplierWindow {
        id: window

        readonly property bool activated: animator.state === "Activated" || animator.state === "Dismissing"

        windowAnimator: animator
        multiplierText: amount
        logInToEarnText: logInToEarn
        multiplierBadge: badge
        blurImage: scrim
    }
}
