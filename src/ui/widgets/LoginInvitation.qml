import QtQuick
import QtQuick.Layouts
import Keltrum

// The game scene's way to the dashboard's sign-in: a card that invites a new guest to log in, over the game and above
// its tool bar, and the flow that carries the request to the dashboard.
Item {
    id: invitation

    property GameHandler gameHandler

    anchors.fill: parent

    SignInFlow { gameHandler: invitation.gameHandler }
    FirstRunLoginPrompt {
        id: prompt
        nonPersistentCanvas: canvas
        switchAccountContainerAnimator: animator
    }

    SortingCanvas {
        id: canvas
        objectName: "Login Prompt Canvas"
        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay

        Item {
            id: container
            objectName: "Login Prompt"

            // Far enough down to start off the screen.
            readonly property real offScreen: invitation.height - y

            anchors { left: parent.left; right: parent.right; bottom: toolBarClearance.top; margins: Theme.gap }
            height: card.height
            visible: false

            Animator {
                id: animator
                unscaledTime: true

                // After a moment, so that the card does not arrive in the middle of the deal.
                AnimatorState {
                    name: "Arriving"

                    SequentialAnimation {
                        PropertyAction { target: card; property: "opacity"; value: 0 }
                        PauseAnimation { duration: Theme.settle }
                        ParallelAnimation {
                            NumberAnimation {
                                target: slide; property: "y"; from: container.offScreen; to: 0
                                duration: 2 * Theme.smooth; easing.type: Easing.OutBack
                            }
                            NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
                            SequentialAnimation {
                                PauseAnimation { duration: Theme.smooth }
                                NumberAnimation {
                                    target: badge; property: "scale"; from: 0.4; to: 1
                                    duration: Theme.smooth; easing.type: Easing.OutBack
                                }
                            }
                        }
                    }
                }
                // Every few seconds the badge waves and the button swells, to catch the eye without nagging.
                AnimatorState {
                    name: "Waiting"
                    loop: true

                    SequentialAnimation {
                        PauseAnimation { duration: Theme.nudgeGap }
                        ParallelAnimation {
                            SequentialAnimation {
                                NumberAnimation { target: badge; property: "rotation"; to: -12; duration: Theme.quick }
                                NumberAnimation { target: badge; property: "rotation"; to: 10; duration: 2 * Theme.quick }
                                NumberAnimation { target: badge; property: "rotation"; to: 0; duration: Theme.smooth; easing.type: Easing.OutBack }
                            }
                            SequentialAnimation {
                                NumberAnimation { target: login; property: "scale"; to: 1.08; duration: Theme.smooth; easing.type: Easing.OutQuad }
                                NumberAnimation { target: login; property: "scale"; to: 1; duration: Theme.smooth; easing.type: Easing.InOutQuad }
                            }
                        }
                    }
                }
                AnimatorState {
                    name: "Closing"

                    SequentialAnimation {
                        ParallelAnimation {
                            NumberAnimation {
                                target: slide; property: "y"; to: container.offScreen
                                duration: Theme.smooth; easing.type: Easing.InBack
                            }
                            NumberAnimation { target: card; property: "opacity"; to: 0; duration: Theme.smooth }
                        }
                        ScriptAction { script: prompt.OnAnimationFinished() }
                    }
                }
                AnimatorTransition { from: "Arriving"; to: "Waiting"; afterClip: true }
                AnimatorTransition { to: "Closing"; trigger: "Close" }
            }

            Item {
                id: card
                width: parent.width
                height: 104
                transform: Translate { id: slide }

                Rectangle {
                    y: Theme.buttonDepth
                    width: parent.width
                    height: parent.height
                    radius: Theme.radiusLarge
                    color: Theme.paperEdge
                }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusLarge
                    color: Theme.paper
                }
                InputBlocker {}

                RowLayout {
                    anchors { fill: parent; leftMargin: 96; rightMargin: Theme.gap }
                    spacing: Theme.gap

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Label {
                            Layout.fillWidth: true
                            text: "Save your progress"
                            font.pixelSize: Theme.textBody
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.textCaption
                        }
                        Label {
                            Layout.fillWidth: true
                            text: "Log in to keep your points safe."
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textCaption
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                    PillButton {
                        id: login
                        objectName: "Login Prompt Button"
                        Layout.preferredWidth: 128
                        kind: PillButton.Gold
                        text: "Log in"
                        interactable: animator.state !== "Closing"
                        onClicked: prompt.OnButtonPressed()
                    }
                }
                Art {
                    id: badge
                    x: Theme.gapSmall
                    anchors.verticalCenter: parent.verticalCenter
                    width: 84
                    height: 84
                    name: "badges/account"
                }
                AbstractButton {
                    objectName: "Login Prompt Close Button"
                    anchors { right: parent.right; top: parent.top; margins: -Theme.gapSmall - 2 }
                    width: 44
                    height: 44
                    interactable: animator.state !== "Closing"
                    onClicked: prompt.OnCloseButtonPressed()

                    Rectangle {
                        anchors.centerIn: parent
                        width: 30
                        height: 30
                        radius: width / 2
                        color: Theme.inkSoft
                        border { width: 2; color: Theme.paper }
                        scale: parent.pressed ? 0.88 : 1

                        Behavior on scale { NumberAnimation { duration: Theme.quick } }

                        Art {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            name: "icons/close"
                        }
                    }
                }
            }
        }
        // The game's tool bar with a gap above it, below the card's raised edge; the tool bar keeps to the safe area,
        // which a banner shortens. It comes after the card, which anchors to it, so that it goes after the card.
        Item {
            id: toolBarClearance
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: clearance.minHeight

            LayoutElementSafePadding {
                id: clearance
                minHeight: Theme.toolbarHeight + Theme.gap + Theme.buttonDepth
                paddingType: LayoutElementSafePadding.AddBottomSafeAreaVertical
            }
        }
    }
}
