import QtQuick
import Keltrum

// The pop-up of a kept streak day, served as "streak/kept-streak-popup": over a dimmed streak window the shield of the
// kept day bursts out of a fan of light in its laurels, with its words, holds a moment, and then burns away into embers
// that rise and fade. The clip tells the pop-up when the dissolve begins and when it has ended, and then it goes.
Item {
    id: root
    objectName: "Kept Streak Popup"
    width: parent ? parent.width : 540
    height: parent ? parent.height : 960

    KeptStreakPopupWindow {
        id: popup
        sortingModifier: sorting
        dissolveEffect: dissolve
    }
    // Drawn just above the window's own canvas, which the pop-up takes as its source when it is set up.
    SortingModifier {
        id: sorting
        targetCanvas: canvas
        sortingOrderModifier: 5
    }
    FloatTweenForImage {
        id: dissolve
        enabled: false
        target: celebration
        propertyName: "_Dissolve"
        fromValue: 0
        setFromValue: true
        toValue: 1
        effectDuration: clip.dissolveSeconds
        easeType: Easing.InQuad
        loopCount: 0
        timeIndependent: true
    }

    Animator {
        id: clip

        readonly property real dissolveSeconds: 0.9

        unscaledTime: true

        AnimatorState {
            name: "Celebrating"

            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: scrim; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
                    NumberAnimation { target: rays; property: "scale"; from: 0.2; to: 1; duration: 2 * Theme.smooth; easing.type: Easing.OutCubic }
                    NumberAnimation { target: shield; property: "scale"; from: 0.3; to: 1; duration: 2 * Theme.smooth; easing.type: Easing.OutBack; easing.overshoot: 2 }
                    NumberAnimation { target: shield; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
                    SequentialAnimation {
                        PauseAnimation { duration: Theme.smooth }
                        ParallelAnimation {
                            NumberAnimation { target: words; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
                            NumberAnimation { target: words; property: "anchors.topMargin"; from: 2 * Theme.gapLarge; to: Theme.gap; duration: Theme.smooth; easing.type: Easing.OutCubic }
                        }
                    }
                }
                // The shield breathes while the player reads.
                SequentialAnimation {
                    NumberAnimation { target: shield; property: "scale"; to: 1.06; duration: 3 * Theme.smooth; easing.type: Easing.InOutSine }
                    NumberAnimation { target: shield; property: "scale"; to: 1; duration: 3 * Theme.smooth; easing.type: Easing.InOutSine }
                }
                ScriptAction { script: popup.BeginDissolve() }
                ParallelAnimation {
                    PauseAnimation { duration: 1000 * clip.dissolveSeconds }
                    NumberAnimation { target: scrim; property: "opacity"; to: 0; duration: 1000 * clip.dissolveSeconds; easing.type: Easing.InQuad }
                }
                ScriptAction { script: popup.FadeOutFinished() }
            }
        }
    }

    SortingCanvas {
        id: canvas
        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay

        Rectangle {
            id: scrim
            anchors.fill: parent
            color: Theme.scrim
            opacity: 0

            InputBlocker {}
        }

        // What dissolves: as "_Dissolve" runs from 0 to 1 the celebration swells and fades while its embers rise.
        MaterialImage {
            id: celebration

            readonly property real progress: material && material.values._Dissolve !== undefined
                                             ? material.values._Dissolve : 0

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.gapLarge
            width: Math.min(parent.width - 2 * Theme.gap, Theme.sheetWidth)
            height: shield.height + Theme.gap + words.height
            material: Material { uniforms: ({ _Dissolve: 0.0 }) }

            Item {
                anchors.fill: parent
                opacity: 1 - celebration.progress
                scale: 1 + 0.15 * celebration.progress

                SpinningRays {
                    id: rays
                    anchors.centerIn: shield
                    width: 420
                    height: 420
                    degreesPerSecond: 24
                    opacity: 0.7
                }
                Art {
                    id: shield
                    objectName: "Kept Streak Shield"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 240
                    height: 240
                    name: "streak/kept-day"
                    asynchronous: false
                }
                Column {
                    id: words
                    anchors { top: shield.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
                    width: parent.width
                    spacing: Theme.gapSmall
                    opacity: 0

                    Label {
                        objectName: "Kept Streak Title"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "Streak kept!"
                        color: Theme.gold
                        font.pixelSize: Theme.textDisplay - 8
                        style: Text.Outline
                        styleColor: Theme.goldDark
                    }
                    Label {
                        objectName: "Kept Streak Message"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "Your streak tokens are safe for a day."
                        color: Theme.light
                    }
                }
            }

            // Embers from the shield, each on a path of its own, that rise and glow out as it burns away.
            Repeater {
                model: 16

                Rectangle {
                    required property int index

                    readonly property real spread: (index % 8 - 3.5) / 3.5
                    readonly property real lift: 0.6 + 0.4 * ((index * 7) % 5) / 4
                    readonly property real burn: Math.min(1, celebration.progress * (1.2 + 0.1 * (index % 4)))

                    x: shield.x + shield.width / 2 + spread * shield.width * (index < 8 ? 0.3 : 0.42) - width / 2
                    y: shield.y + shield.height * (index < 8 ? 0.45 : 0.7) - burn * lift * 220
                    width: index % 3 === 0 ? 12 : 8
                    height: width
                    radius: width / 2
                    color: index % 2 ? Theme.gold : Theme.boost
                    opacity: Math.sin(Math.PI * burn)
                    visible: celebration.progress > 0
                }
            }
        }
    }
}
