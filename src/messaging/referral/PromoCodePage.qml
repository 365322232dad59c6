import QtQuick
import QtQuick.Layouts
import Keltrum

// The account view's promo-code page: one field for the code and a button that redeems it.
Item {
    id: page

    property real slide: 0

    signal backPressed()

    anchors.fill: parent
    transform: Translate { x: page.slide }

    PromoRedemptionManager {
        id: manager
        promoCodeInputField: codeField
        loadingScreen: busy
        submitButton: submit
    }

    ViewHeader {
        id: header
        objectName: "Promo Code Header"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        title: "Redeem a Code"
        onBackPressed: page.backPressed()
    }
    Sheet {
        id: sheet
        anchors { horizontalCenter: parent.horizontalCenter; top: header.bottom; topMargin: 100 }
        width: Math.min(Theme.sheetWidth, parent.width - 2 * Theme.gap)
        art: "badges/rating"
        title: "Got a code?"
        message: "Enter a promo or verification code to collect its reward."

        InputField {
            id: codeField
            objectName: "Promo Code Field"
            Layout.fillWidth: true
            placeholder: "Your code"
            icon: "pencil"
            focus: page.visible
            onAccepted: manager.SubmitPromoCode("")
        }
        PillButton {
            id: submit
            objectName: "Promo Code Submit"
            Layout.fillWidth: true
            text: "Redeem"
            onClicked: manager.SubmitPromoCode("")
        }
    }
    BusyOverlay { id: busy; objectName: "Promo Code Busy"; caption: "Redeeming" }
}
