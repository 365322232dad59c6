import QtQuick
import QtQuick.Layouts
import Keltrum

// The popup of the game's overlay: what the game earned, with the multiplier's slot machine when there is one. Its
// clips start the coins and say when it is done; at rest it has vanished, scaled down to 0.05.
Item {
    id: popup

    required property PointsAnimation points
    readonly property alias animator: popupAnimator
    readonly property alias reels: reels
    readonly property alias prePoints: prePoints
    readonly property alias postPoints: postPoints
    readonly property alias multiplierText: multiplierLabel
    readonly property alias earned: earned
    readonly property alias flightSpot: flightSpot
    readonly property alias wordSpot: wordSpot

    objectName: "Points Popup"
    width: 340
    height: 236
    // At rest it has vanished; the panel counts as busy until it is back here.
    scale: 0.05
    opacity: 0

    Animator {
        id: popupAnimator
        unscaledTime: true

        AnimatorState { name: "Vanished" }
        AnimatorState {
            name: "Plain"
            SequentialAnimation {
                ScriptAction { script: popup.points.TogglePointsShow(true) }
                ParallelAnimation {
                    NumberAnimation { target: popup; property: "scale"; from: 0.05; to: 1; duration: 360; easing.type: Easing.OutBack }
                    NumberAnimation { target: popup; property: "opacity"; from: 0; to: 1; duration: 200 }
                }
                ScriptAction { script: { popup.points.PlayTickSound(); popup.points.PlayExplosionAnimation() } }
                PauseAnimation { duration: 2600 }
                ParallelAnimation {
                    NumberAnimation { target: popup; property: "scale"; to: 0.05; duration: 300; easing.type: Easing.InBack }
                    NumberAnimation { target: popup; property: "opacity"; to: 0; duration: 300 }
                }
                ScriptAction { script: popup.points.OnPanelAnimationDone() }
            }
        }
        AnimatorState {
            name: "Multiplied"
            SequentialAnimation {
                ScriptAction { script: popup.points.TogglePointsShow(false) }
                ParallelAnimation {
                    NumberAnimation { target: popup; property: "scale"; from: 0.05; to: 1; duration: 360; easing.type: Easing.OutBack }
                    NumberAnimation { target: popup; property: "opacity"; from: 0; to: 1; duration: 200 }
                    NumberAnimation { target: reels; property: "y"; from: 0; to: -(reels.children.length - 1) * reelWindow.height; duration: 1300; easing.type: Easing.OutCubic }
                }
                ScriptAction { script: popup.points.PlayTickSound() }
                PauseAnimation { duration: 250 }
                ParallelAnimation {
                    NumberAnimation { target: badge; property: "scale"; from: 1.6; to: 1; duration: 260; easing.type: Easing.OutBack }
                    ScriptAction { script: { popup.points.PlayApplyMultiplierSound(); popup.points.TogglePointsShow(true) } }
                }
                ScriptAction { script: popup.points.PlayExplosionAnimation() }
                PauseAnimation { duration: 2400 }
                ParallelAnimation {
                    NumberAnimation { target: popup; property: "scale"; to: 0.05; duration: 300; easing.type: Easing.InBack }
                    NumberAnimation { target: popup; property: "opacity"; to: 0; duration: 300 }
                }
                ScriptAction { script: popup.points.OnPanelAnimationDone() }
            }
        }
        AnimatorTransition { to: "Plain"; trigger: "Points Animation - Appear [Default]" }
        AnimatorTransition { to: "Multiplied"; trigger: "Points Animation - Appear [Multiplier]" }
        AnimatorTransition { from: "Plain"; to: "Vanished"; afterClip: true }
        AnimatorTransition { from: "Multiplied"; to: "Vanished"; afterClip: true }
    }

    // Its light turns and twinkles only while it shows, so that a still table costs nothing.
    Item {
        anchors.fill: parent
        visible: popup.opacity > 0

        SpinningRays {
            anchors.centerIn: parent
            width: 460
            height: 460
            opacity: 0.55
            degreesPerSecond: 24
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 5
        radius: Theme.radiusLarge
        color: "#2b1d6e"
    }
    Rectangle {
        id: card
        anchors { fill: parent; bottomMargin: 5 }
        radius: Theme.radiusLarge
        border { width: 3; color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.partyPower }
            GradientStop { position: 1; color: "#4b37a8" }
        }

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "You earned"
                color: Theme.light
                font.pixelSize: Theme.textLarge
            }
            // The slot machine: the reels roll down to the points before the multiplier.
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap
                visible: popupAnimator.state === "Multiplied"

                Rectangle {
                    Layout.preferredWidth: 150
                    Layout.preferredHeight: 56
                    radius: Theme.radius
                    color: Theme.shade

                    Item {
                        id: reelWindow
                        anchors.fill: parent
                        clip: true

                        Column {
                            id: reels
                            width: parent.width

                            component Reel: Label {
                                width: reels.width
                                height: reelWindow.height
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: Theme.light
                                font.pixelSize: Theme.textTitle
                            }
                            Reel {}
                            Reel {}
                            Reel {}
                            Reel {}
                            Reel { id: prePoints; objectName: "Text - Points Earned" }
                        }
                    }
                }
                Rectangle {
                    id: badge
                    objectName: "Points Popup Multiplier"
                    Layout.preferredWidth: multiplierLabel.implicitWidth + 2 * Theme.gap
                    Layout.preferredHeight: 44
                    radius: height / 2
                    color: Theme.boost
                    border { width: 2; color: Theme.light }

                    Label {
                        id: multiplierLabel
                        objectName: "Points Popup Multiplier Text"
                        anchors.centerIn: parent
                        color: Theme.light
                        font.pixelSize: Theme.textLarge
                        font.bold: true
                    }
                }
            }
            RowLayout {
                id: earned
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gapSmall

                Art {
                    id: earnedCoin
                    Layout.preferredWidth: 60
                    Layout.preferredHeight: 60
                    name: "dashboard/coin"
                    asynchronous: false

                    // The coins burst out of it.
                    Item { id: flightSpot; anchors.centerIn: parent }
                }
                Label {
                    id: postPoints
                    objectName: "Points Popup Earned"
                    color: Theme.gold
                    font.pixelSize: Theme.textDisplay
                    font.bold: true
                    style: Text.Raised
                    styleColor: "#2b1d6e"
                }
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "points"
                color: Theme.goldLight
                font.pixelSize: Theme.textBody
            }
        }
    }
    Item {
        anchors.fill: parent
        visible: popup.opacity > 0

        TwinkleStar { x: -14; y: -16; width: 44; height: 44; cycle: 1.1 }
        TwinkleStar { x: parent.width - 34; y: 18; width: 34; height: 34; cycle: 1.4 }
        TwinkleStar { x: parent.width - 52; y: parent.height - 40; width: 48; height: 48; cycle: 1.7 }
    }
    // Where each tier's word pops up.
    Item { id: wordSpot; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 34 } }
}
