import QtQuick
import QtQuick.Layouts
import Keltrum

// The question "Having fun?" that a new player gets after a first win. Place one in the game scene.
Item {
    id: request

    property bool isThanking: false

    objectName: "Early Rating Request"
    anchors.fill: parent

    EarlyRatingRequestTrigger {
        id: trigger
        applicablePlatforms: EarlyRatingRequestTrigger.Android | EarlyRatingRequestTrigger.Ios
        ratingRequestDialogAnimator: animator
    }

    component ThumbButton: PillButton {
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.sheetWidth / 2
    }

    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay

        Item {
            id: popup
            anchors.fill: parent
            visible: false

            Animator {
                id: animator
                unscaledTime: true

                AnimatorState { name: "Asking" }
                AnimatorState { name: "Thanking"; onEntered: request.isThanking = true }
                AnimatorState {
                    name: "Closing"

                    SequentialAnimation {
                        NumberAnimation { target: popup; property: "opacity"; from: 1; to: 0; duration: Theme.smooth }
                        PropertyAction { target: popup; property: "visible"; value: false }
                    }
                }
                AnimatorTransition { from: "Asking"; to: "Thanking"; trigger: "Thumbs Down" }
                AnimatorTransition { from: "Asking"; to: "Closing"; trigger: "Close" }
                AnimatorTransition { from: "Thanking"; to: "Closing"; trigger: "Close" }
            }

            Dialog {
                objectName: "Early Rating Dialog"
                visible: true
                art: "badges/rating"
                title: request.isThanking ? "Thanks for telling us" : "Having fun?"
                message: request.isThanking ? "We're working to make the game better with every update."
                                            : "Nice win! Are you enjoying Keltrum Solitaire so far?"

                RowLayout {
                    visible: !request.isThanking
                    spacing: Theme.gap

                    ThumbButton {
                        text: "Not really"
                        icon: "thumbs-down"
                        kind: PillButton.Danger
                        onClicked: trigger.OnThumbsDownButtonPressed()
                    }
                    ThumbButton {
                        text: "Loving it"
                        icon: "thumbs-up"
                        onClicked: trigger.OnThumbsUpButtonPressed()
                    }
                }
                PillButton {
                    Layout.fillWidth: true
                    text: request.isThanking ? "Okay" : "Not now"
                    kind: request.isThanking ? PillButton.Primary : PillButton.Secondary
                    onClicked: trigger.OnCloseButtonPressed()
                }
            }

            // So that a second tap cannot give a second answer while the dialog fades.
            InputBlocker { visible: animator.state === "Closing" }
        }
    }
}
