import QtQuick
import QtQuick.Layouts
import Keltrum

// The store's review prompt on the simulated device: five stars, then submit, or not now.
Dialog {
    id: prompt

    property var review

    objectName: "Review Prompt"
    visible: review !== null && review.isOpen
    art: "badges/rating"
    title: "Enjoying Keltrum Solitaire?"
    message: "Tap a star to rate it in the simulated store."

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall

        Repeater {
            model: 5

            IconButton {
                required property int index
                objectName: `Review Star ${index + 1}`
                icon: "star"
                color: index < prompt.review.stars ? Theme.gold : Theme.paperEdge
                onClicked: prompt.review.Choose(index + 1)
            }
        }
    }
    PillButton {
        objectName: "Submit Review"
        Layout.fillWidth: true
        text: "Submit"
        interactable: prompt.review.stars > 0
        onClicked: prompt.review.Submit()
    }
    PillButton {
        objectName: "Not Now"
        Layout.fillWidth: true
        kind: PillButton.Secondary
        text: "Not now"
        onClicked: prompt.review.Dismiss()
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "Simulated store"
        color: Theme.inkSoft
        font.pixelSize: Theme.textCaption
    }
}
