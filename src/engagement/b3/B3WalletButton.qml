import QtQuick
import Keltrum

// The dashboard's button of the retired B3 wallet, with its blinking deprecation warning and the first-use tutorial
// above it. Its handler hides all of it, and the overview window it opens, because the wallet is off; the room then
// takes no space.
Item {
    id: panel
    objectName: "B3 Wallet Panel"

    /// The overview window that the button opens.
    property Item overview

    height: face.visible ? face.height : 0

    B3Handler {
        id: handler
        dashboardButton: face
        walletOverview: panel.overview
        tutorial: tutorial
        deprecationWarning: warning
        deprecationWarningIcon: warningIcon
    }

    AbstractButton {
        id: face
        objectName: "B3 Wallet Button"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.sheetWidth)
        height: 56
        scale: pressed ? 0.96 : 1
        onClicked: handler.OnWalletOverviewButtonPressed()

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.shade
            border { width: 2; color: Theme.glass }
        }
        Art {
            id: picture
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            name: "engagement/wallet"
        }
        Label {
            anchors { left: picture.right; leftMargin: Theme.gap; right: warning.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            text: "B3 Wallet"
            color: Theme.light
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        // Blinks until the player has seen the wallet once.
        Row {
            id: warning
            objectName: "B3 Deprecation Warning"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: Theme.gapSmall

            Rectangle {
                id: warningIcon
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: width / 2
                color: Theme.gold

                Label {
                    anchors.centerIn: parent
                    text: "!"
                    color: Theme.ink
                    font.pixelSize: Theme.textBody
                }
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Retiring"
                color: Theme.goldLight
                font.pixelSize: Theme.textCaption
                wrapMode: Text.NoWrap
            }
        }
    }

    // The first-use tutorial points at the button from above.
    Item {
        id: tutorial
        objectName: "B3 Tutorial"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
        width: bubble.width
        height: bubble.height + arrow.height

        B3Tutorial { arrowObject: arrow }

        Rectangle {
            id: bubble
            width: tip.implicitWidth + 2 * Theme.gap
            height: tip.implicitHeight + Theme.gap
            radius: Theme.radius
            color: Theme.paper

            Label {
                id: tip
                anchors.centerIn: parent
                text: "Your B3 wallet lives here"
                font.pixelSize: Theme.textCaption + 2
                wrapMode: Text.NoWrap
            }
        }
        Rectangle {
            id: arrow
            anchors { horizontalCenter: parent.horizontalCenter; top: bubble.bottom; topMargin: -8 }
            width: 16
            height: 16
            rotation: 45
            color: Theme.paper
        }
    }
}
