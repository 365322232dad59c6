import QtQuick
import Keltrum

// The cash-out view's page of Lightning wallets, in place of the e-mail step: the sections of the list, and the
// summary card of the chosen wallet. It holds the Lightning controller, which stays while the page is hidden.
Item {
    id: page

    required property CashOut cashOut
    required property CashOutUI cashOutUI
    required property Animator screens
    property Item pendingContainer
    property AbstractButton pendingButton
    property bool shown: false
    readonly property alias lightning: controller

    LightningWalletAssets { id: wallets }
    LightningCashOut {
        id: controller
        lightningConfig: wallets
        walletConfig: wallets
        manualInvoiceWallet: wallets.manual
        walletListContainer: list
        pendingWalletContainer: page.pendingContainer
        promotionTitleLabel: promotedTitle
        installedWalletHeader: installedHeader
        recommendedWalletHeader: recommendedHeader
        recommendedWalletBodyText: recommendedBody
        supportedWalletHeader: supportedHeader
        advancedWalletHeader: advancedHeader
        cashOutAnimator: page.screens
        cashOutScript: page.cashOut
        cashOutUI: page.cashOutUI
        cashOutSummary: summary
        pendingButton: page.pendingButton
        promotedWalletOfferPopupTemplate: Component { WalletOfferPopup {} }
    }

    Item {
        objectName: "Lightning Wallet Page"
        anchors.fill: parent
        visible: page.shown

        Rectangle { y: Theme.gapSmall; width: parent.width; height: parent.height; radius: Theme.radiusLarge; color: Theme.paperEdge }
        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.paper }

        Item {
            id: title
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            height: Theme.touchTarget

            IconButton { objectName: "Wallets Back"; anchors.verticalCenter: parent.verticalCenter; color: Theme.paperShade; icon: "back"; scale: 0.8; onClicked: controller.OnBackToCurrencies() }
            Label { anchors.centerIn: parent; text: "Choose a wallet"; font.pixelSize: Theme.textLarge + 4; wrapMode: Text.NoWrap }
        }

        Flickable {
            id: scroller
            objectName: "Wallet List Scroll"
            anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: summaryCard.visible ? summaryCard.top : parent.bottom; margins: Theme.gap }
            contentHeight: list.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: list
                objectName: "Wallet List"
                width: scroller.width
                spacing: Theme.gapSmall

                component Header: Label { width: list.width; color: Theme.greenDark; font.pixelSize: Theme.textCaption + 2; font.letterSpacing: 1.5; topPadding: Theme.gapSmall }
                Header { id: promotedTitle; objectName: "Promoted Wallets Header"; text: "SPECIAL OFFER"; color: Theme.boostDark }
                Header { id: installedHeader; objectName: "Installed Wallets Header"; text: "ON THIS PHONE" }
                Header { id: recommendedHeader; objectName: "Recommended Wallets Header"; text: "RECOMMENDED" }
                Label { id: recommendedBody; objectName: "Recommended Wallets Body"; width: list.width; text: "Install a Lightning wallet to receive your sats, then come back here."; color: Theme.inkSoft; font.weight: Font.Medium; font.pixelSize: Theme.textBody - 2 }
                Header { id: supportedHeader; objectName: "Supported Wallets Header"; text: "MORE WALLETS" }
                Header { id: advancedHeader; objectName: "Advanced Wallets Header"; text: "ADVANCED" }
            }
        }

        // The chosen wallet, with the amount, and the confirmation.
        Rectangle {
            id: summaryCard
            objectName: "Lightning Summary"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: summaryColumn.implicitHeight + 2 * Theme.gap
            radius: Theme.radiusLarge
            color: Theme.paperShade
            visible: false

            LightningCashOutSummary { id: summary; container: summaryRow }
            InputBlocker {}

            Column {
                id: summaryColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                spacing: Theme.gapSmall

                Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "You are cashing out"; color: Theme.inkSoft; font.pixelSize: Theme.textCaption + 2 }
                Item { id: summaryRow; width: parent.width; height: childrenRect.height }
                PillButton { objectName: "Lightning Cash Out"; width: parent.width; kind: PillButton.Gold; text: "Cash Out"; onClicked: summary.OnButtonClicked() }
            }
        }
    }
}
