import QtQuick
import QtQuick.Layouts
import Keltrum

// The overview of the retired B3 wallet: the balance in Dravelin, the address and key with copy buttons, and the page
// about the wallet. It closes itself as soon as it is shown, because the wallet is off.
Item {
    id: window
    objectName: "B3 Wallet Overview"

    anchors.fill: parent
    visible: false

    B3WalletOverview {
        id: overview
        walletBalance: balance
        walletBalanceUnavailableContainer: unavailable
        walletAddress: address
        walletAddressCopied: addressCopied
        walletPrivateKey: key
        privateKeyCopied: keyCopied
    }

    Dialog {
        art: "engagement/wallet"
        title: "B3 Wallet"
        visible: true

        Label {
            id: balance
            objectName: "B3 Balance"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldDark
            font.pixelSize: Theme.textLarge
        }
        Row {
            id: unavailable
            objectName: "B3 Balance Unavailable"
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall
            visible: false

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Balance unavailable"
                color: Theme.inkSoft
            }
            IconButton {
                objectName: "B3 Balance Help"
                icon: "help"
                color: Theme.inkSoft
                onClicked: overview.OnUnavailableBalancePressed()
            }
        }
        WalletSecret {
            id: address
            caption: "Address"
            text: "N/A"
            onCopyPressed: overview.OnClipWalletAddressButtonPressed()
        }
        Label { id: addressCopied; visible: false; text: "Address copied"; color: Theme.greenDark; font.pixelSize: Theme.textCaption }
        WalletSecret {
            id: key
            caption: "Private key"
            text: "******"
            onCopyPressed: overview.OnClipPrivateKeyButtonPressed()
        }
        Label { id: keyCopied; visible: false; text: "Key copied"; color: Theme.greenDark; font.pixelSize: Theme.textCaption }
        PillButton {
            objectName: "B3 Wallet Page"
            Layout.fillWidth: true
            icon: "globe"
            text: "About the wallet"
            onClicked: overview.OnWalletUrlButtonPressed()
        }
        PillButton {
            objectName: "B3 Wallet Close"
            Layout.fillWidth: true
            kind: PillButton.Secondary
            text: "Close"
            onClicked: overview.OnCloseButtonPressed()
        }
        TextButton {
            Layout.alignment: Qt.AlignHCenter
            text: "Show the retirement notice again"
            onClicked: overview.OnResetDeprecationWarningButtonPressed()
        }
    }

    // One line of the wallet: what it is, its value, and a button that copies it.
    component WalletSecret: Rectangle {
        id: secret

        property string caption
        property alias text: value.text
        signal copyPressed()

        Layout.fillWidth: true
        implicitHeight: 64
        radius: Theme.radius
        color: Theme.paperShade

        Column {
            anchors { left: parent.left; leftMargin: Theme.gap; right: copy.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }

            Label { text: secret.caption; color: Theme.inkSoft; font.pixelSize: Theme.textCaption }
            Label { id: value; width: parent.width; elide: Text.ElideMiddle; wrapMode: Text.NoWrap; font.pixelSize: Theme.textBody - 2 }
        }
        IconButton {
            id: copy
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            icon: "copy"
            color: Theme.greenDark
            onClicked: secret.copyPressed()
        }
    }
}
