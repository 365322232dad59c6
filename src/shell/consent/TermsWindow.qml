import QtQuick
import QtQuick.Layouts
import Keltrum

// The in-app terms window: what the player agrees to, a way to read it in full, and the one button that agrees.
Item {
    objectName: "Terms Agreement"
    anchors.fill: parent

    TermsAgreement {
        id: terms
        zorvoTermsWindow: window
    }

    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay
        sortingOrder: 100

        Dialog {
            id: window
            objectName: "Terms Window"
            art: "badges/terms"
            title: "Before You Play"
            message: "Welcome! To play and earn rewards, please agree to our Terms of Service and Privacy Policy."

            AbstractButton {
                id: page
                objectName: "Terms Page Link"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touchTarget
                text: "Read the Terms of Service"
                onClicked: terms.OnTermsPagePressed()

                Label {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: page.text
                    color: page.pressed ? Theme.greenDark : Theme.green
                    font.underline: true
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
            }
            PillButton {
                objectName: "Terms Agree Button"
                Layout.fillWidth: true
                text: "I Agree"
                onClicked: terms.OnTermsAgreedButtonPressed()
            }
        }
    }
}
