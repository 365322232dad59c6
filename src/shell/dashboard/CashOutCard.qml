import QtQuick
import Keltrum

// The cash-out card. Each state of the player's cash-out has its caption, and the manager shows the ones that hold.
DashboardCard {
    id: card

    readonly property alias readyCaption: ready
    readonly property alias notEnoughCaption: notEnough
    readonly property alias processingCaption: processing
    readonly property alias completeCaption: complete
    readonly property alias timerCaption: timer
    readonly property alias resetTime: resetTimeLabel
    readonly property alias pendingReview: pending
    readonly property alias cashOutButton: available
    readonly property alias unavailableButton: unavailable
    readonly property alias waitingCaptions: waiting
    property url grayFace
    property bool takesPresses
    signal cashOutPressed()

    art: "dashboard/coins"

    component Caption: CardCaption {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        visible: false
    }

    Item {
        id: captions
        anchors { left: parent.left; right: buttons.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        height: 60

        Caption { id: ready; objectName: "Cash Out Ready"; title: "Ready to cash out!"; detail: "Turn your points into Keltrum." }
        // The captions of the states in which no cash-out can be made go with the unavailable button.
        Item {
            id: waiting
            anchors.fill: parent
            visible: false

            Caption {
                id: notEnough
                objectName: "Cash Out Not Enough Points"
                title: "Keep playing"
                detail: "A few more points and you can cash out."
            }
            Caption { id: processing; objectName: "Cash Out Processing"; title: "On its way"; detail: "We're sending your last cash-out." }
            Caption { id: complete; objectName: "Cash Out Complete"; title: "Cash-out complete!"; detail: "Your Keltrum has been sent." }
            Column {
                id: timer
                objectName: "Cash Out Timer"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: false

                Label { text: "Next cash-out in"; color: Theme.inkSoft; font.pixelSize: Theme.textCaption }
                Label { id: resetTimeLabel; objectName: "Cash Out Reset Time"; color: Theme.goldDark; font.pixelSize: Theme.textLarge }
            }
        }
        // Before the first answer, and when no state applies.
        Caption {
            title: "Cash out"
            detail: "Turn your points into Keltrum."
            visible: !ready.visible && !(waiting.visible && (notEnough.visible || processing.visible || complete.visible || timer.visible))
        }
    }
    Item {
        id: buttons
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 150
        height: Theme.buttonHeight

        PillButton {
            id: available
            objectName: "Cash Out Button"
            anchors.fill: parent
            kind: PillButton.Gold
            text: "Cash out"
            icon: interactable ? "" : "lock"
            opacity: interactable ? 1 : 0.7
            visible: false
            interactable: card.takesPresses
            onClicked: card.cashOutPressed()
        }
        CashOutFace {
            id: unavailable
            objectName: "Cash Out Unavailable Button"
            anchors.fill: parent
            source: card.grayFace
            visible: false
            interactable: card.takesPresses
            onClicked: card.cashOutPressed()
        }
    }
    Rectangle {
        id: pending
        objectName: "Cash Out Pending Review"
        anchors { right: parent.right; top: parent.top; topMargin: -Theme.gapSmall - 4 }
        width: pendingLabel.implicitWidth + 2 * Theme.gap
        height: 28
        radius: height / 2
        color: Theme.boost
        border { width: 2; color: Theme.paper }
        visible: false

        Label {
            id: pendingLabel
            anchors.centerIn: parent
            text: "Under review"
            color: Theme.light
            font.pixelSize: Theme.textCaption
        }
    }
}
