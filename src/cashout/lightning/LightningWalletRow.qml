import QtQuick
import Keltrum

// A Lightning wallet's row: its icon and name, its button, an offer line and the offer's banner. The row itself is
// its primary action, so that a wallet without a button can be chosen too.
AbstractButton {
    id: row

    width: parent ? parent.width : 400
    height: column.height
    onClicked: display.OnPrimaryButtonClicked()

    LightningWalletOptionDisplay {
        id: display
        walletIcon: icon
        displayNameText: name
        primaryButton: primary
        primaryButtonText: primary
        secondaryButton: secondary
        secondaryButtonText: secondary
        currencyAmountText: amount
        currencyNameText: currency
        promoOfferButton: banners
        promoTextContainer: promoStrip
        promoText: promoLabel
        promoTextBgImage: promoStrip
        shine: sweep
        promoBannerContainer: bannerColumn
        promoImageTemplate: Component {
            Item {
                width: parent ? parent.width : 400
                height: Math.round(width * 140 / 420)

                ImageLoader { targetImage: picture; activeWhenLoading: [waiting] }
                Rectangle { id: waiting; anchors.fill: parent; radius: Theme.radius; color: Theme.paperShade }
                Image { id: picture; anchors.fill: parent; fillMode: Image.PreserveAspectFit; asynchronous: false }
            }
        }
    }
    Shine { id: sweep; shine: glint; enabled: false; isLooping: true; autoPlay: true; speed: 0.9; localXRange: Qt.point(-80, 480); delayBetweenCycles: 3 }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: row.pressed ? Theme.paperShade : Theme.light
        border { width: 2; color: Theme.paperEdge }
        clip: true

        Rectangle { id: glint; y: 0; width: 36; height: parent.height; rotation: 16; color: "#59ffffff"; visible: sweep.enabled }
    }

    Column {
        id: column
        width: parent.width
        padding: Theme.gapSmall + 2
        spacing: Theme.gapSmall

        Item {
            width: parent.width - 2 * column.padding
            height: 52

            Art { id: icon; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; asynchronous: false }
            Label {
                id: name
                anchors { left: icon.right; leftMargin: Theme.gap - 4; right: tail.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Row {
                id: tail
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: Theme.gapSmall

                IconButton {
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: "Wallet Help"
                    visible: display.hasHelp
                    icon: "help"
                    color: Theme.inkSoft
                    scale: 0.8
                    onClicked: display.OnHelpButtonClicked()
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Label { id: amount; anchors.right: parent.right; color: Theme.goldDark; font.pixelSize: Theme.textLarge; wrapMode: Text.NoWrap }
                    Label { id: currency; anchors.right: parent.right; color: Theme.inkSoft; font.pixelSize: Theme.textCaption; wrapMode: Text.NoWrap }
                }
                PillButton {
                    id: primary
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(120, implicitWidth - Theme.gap)
                    height: 48
                    kind: PillButton.Gold
                    onClicked: display.OnPrimaryButtonClicked()
                }
            }
        }
        Rectangle {
            id: promoStrip
            width: parent.width - 2 * column.padding
            height: promoLabel.implicitHeight + Theme.gapSmall
            radius: Theme.radius / 2
            color: Theme.boost

            Label { id: promoLabel; anchors.centerIn: parent; width: parent.width - Theme.gap; horizontalAlignment: Text.AlignHCenter; color: Theme.light; font.pixelSize: Theme.textBody - 2 }
        }
        AbstractButton {
            id: banners
            width: parent.width - 2 * column.padding
            height: bannerColumn.height
            onClicked: display.OnPromoOfferButtonClicked()

            Column { id: bannerColumn; width: parent.width; spacing: Theme.gapSmall }
        }
        TextButton {
            id: secondary
            anchors.horizontalCenter: parent.horizontalCenter
            visible: false
            onClicked: display.OnSecondaryButtonClicked()
        }
    }
}
