import QtQuick
import Keltrum

// A promoted wallet's offer over the cash-out view: its pictures, which take the offer when tapped, and a close button.
Item {
    id: popup

    objectName: "Wallet Offer Popup"
    anchors.fill: parent

    LightningPromotedWalletOfferPopupDisplay {
        id: display
        container: pictures
        closeButton: close
        imageLoaderTemplate: Component {
            AbstractButton {
                width: pictures.width
                height: Math.round(width * 300 / 420)
                onClicked: display.OnOfferClicked()

                ImageLoader { targetImage: picture; activeWhenLoading: [waiting] }
                Rectangle { id: waiting; anchors.fill: parent; radius: Theme.radius; color: Theme.paperShade }
                Image { id: picture; objectName: "Wallet Offer Picture"; anchors.fill: parent; fillMode: Image.PreserveAspectFit; asynchronous: false }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {}
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gap, Theme.sheetWidth)
        height: pictures.height + 2 * Theme.gapLarge + Theme.touchTarget
        radius: Theme.radiusLarge
        color: Theme.paper

        Column {
            id: pictures
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapLarge; topMargin: Theme.touchTarget + Theme.gapSmall }
            spacing: Theme.gapSmall
        }
        IconButton {
            id: close
            objectName: "Wallet Offer Close"
            anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
            color: Theme.inkSoft
            icon: "close"
            onClicked: display.Close()
        }
    }
}
