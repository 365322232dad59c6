import QtQuick
import QtQuick.Layouts
import Keltrum

// The screen of a Lightning cash-out whose invoice no wallet has claimed yet: the wallet, the way to hand the link
// to it again, and the way to cancel and get the points back.
CashOutSheet {
    id: panel

    property LightningCashOut lightning
    readonly property alias container: walletRow
    readonly property alias claimButton: claim

    Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Waiting for your wallet"; font.pixelSize: Theme.textTitle }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "Your sats are ready. Claim them in your wallet, and they are yours."
        color: Theme.inkSoft
        font.weight: Font.Medium
    }
    Item { id: walletRow; objectName: "Pending Lightning Container"; Layout.fillWidth: true; implicitHeight: childrenRect.height }
    PillButton { id: claim; objectName: "Pending Claim"; Layout.fillWidth: true; kind: PillButton.Gold; text: "Claim now" }
    TextButton { objectName: "Cancel Lightning Cash Out"; Layout.alignment: Qt.AlignHCenter; text: "Cancel cash-out"; color: Theme.redDark; onClicked: if (panel.lightning) panel.lightning.Cancel() }
}
