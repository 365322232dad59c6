import QtQuick
import QtQuick.Layouts
import Keltrum

// A Lightning wallet on the simulated phone: what a withdrawal link pays, the claim, and its outcome. Without a link it
// offers to paste one from the clipboard.
Rectangle {
    id: screen

    property WalletApp wallet
    signal backToApp()

    readonly property int step: wallet ? wallet.step : WalletApp.Empty
    readonly property bool hasAmount: wallet !== null && wallet.amountText !== ""

    color: Theme.night

    // The wallet's own bar.
    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 96
        color: Theme.feltDark

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap

            Rectangle {
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                radius: Theme.radius
                color: Theme.gold

                Label {
                    anchors.centerIn: parent
                    text: screen.wallet ? screen.wallet.name.charAt(0) : ""
                    color: Theme.ink
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    objectName: "Wallet Name"
                    Layout.fillWidth: true
                    text: screen.wallet ? screen.wallet.name : ""
                    color: Theme.light
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                }
                Label {
                    Layout.fillWidth: true
                    text: "Lightning wallet · simulated phone"
                    color: Theme.lightSoft
                    font.pixelSize: Theme.textCaption
                }
            }
        }
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: Theme.gapLarge }
        spacing: Theme.gap

        // The card of the withdrawal.
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            implicitHeight: card.implicitHeight + 2 * Theme.gapLarge
            radius: Theme.radiusLarge
            color: Theme.paper

            ColumnLayout {
                id: card
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gapLarge }
                spacing: Theme.gapSmall

                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.step === WalletApp.Claimed ? "Received"
                          : screen.step === WalletApp.Empty ? "Nothing to receive yet"
                          : screen.step === WalletApp.Reading ? "Reading the withdrawal…"
                          : screen.hasAmount ? "Withdrawal" : "This link cannot be used"
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textBody
                }
                Label {
                    objectName: "Wallet Amount"
                    Layout.fillWidth: true
                    visible: screen.hasAmount
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.wallet ? screen.wallet.amountText : ""
                    color: screen.step === WalletApp.Claimed ? Theme.greenDark : Theme.ink
                    font.pixelSize: Theme.textTitle + 8
                    font.weight: Font.Bold
                }
                Label {
                    objectName: "Wallet Description"
                    Layout.fillWidth: true
                    visible: text !== "" && screen.hasAmount
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.wallet ? screen.wallet.description : ""
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textCaption + 2
                    wrapMode: Text.Wrap
                }
                Label {
                    Layout.fillWidth: true
                    visible: screen.step === WalletApp.Empty
                    horizontalAlignment: Text.AlignHCenter
                    text: "Paste a withdrawal link that you copied, or open one from an app."
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textCaption + 2
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "Wallet Problem"
                    Layout.fillWidth: true
                    visible: screen.step === WalletApp.Failed
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.wallet ? screen.wallet.problem : ""
                    color: Theme.redDark
                    font.pixelSize: Theme.textCaption + 2
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                }
            }
        }

        PillButton {
            objectName: "Wallet Claim"
            Layout.fillWidth: true
            visible: screen.step === WalletApp.Ready || screen.step === WalletApp.Claiming
                     || (screen.step === WalletApp.Failed && screen.hasAmount)
            text: screen.step === WalletApp.Claiming ? "Claiming…"
                  : screen.step === WalletApp.Failed ? "Try again" : "Claim"
            interactable: screen.step !== WalletApp.Claiming
            onClicked: screen.wallet.Claim()
        }
        PillButton {
            objectName: "Wallet Paste"
            Layout.fillWidth: true
            visible: screen.step === WalletApp.Empty || (screen.step === WalletApp.Failed && !screen.hasAmount)
                     || screen.step === WalletApp.Claimed
            kind: screen.step === WalletApp.Empty ? PillButton.Primary : PillButton.Secondary
            text: "Paste a link"
            onClicked: screen.wallet.PasteFromClipboard()
        }
        PillButton {
            objectName: "Wallet Back To App"
            Layout.fillWidth: true
            visible: screen.step === WalletApp.Claimed
            text: "Back to Keltrum Solitaire"
            onClicked: screen.backToApp()
        }
    }
}
