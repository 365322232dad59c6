import QtQuick
import QtQuick.Layouts
import Keltrum

// The e-mail panel over the account view: the new address, and, when the account must prove itself first, its ways to
// sign in again. The account view opens and closes it.
Item {
    id: panel

    property UIView accountView
    readonly property alias script: changeEmail
    readonly property alias emailField: email
    readonly property alias errorLabel: emailError
    readonly property alias closeButton: close

    objectName: "Change Email Panel"
    visible: false

    ChangeEmail {
        id: changeEmail
        accountSettingsView: panel.accountView
        loading: busy
        changeEmailContainer: entry
        emailError: emailError
        providerError: providerError
        passwordError: passwordError
        emailField: email
        passwordField: password
        backButton: back
        emailSubmitButton: submit
        passwordSubmitButton: passwordSubmit
        anim: steps
        googleProviderButton: google
        facebookProviderButton: facebook
        appleProviderButton: apple
        passwordProviderButton: passwordSubmit
    }
    Animator {
        id: steps

        AnimatorState { name: "Email" }
        AnimatorState { name: "Reauth" }

        AnimatorTransition { to: "Reauth"; when: ({ Step: 1 }) }
        AnimatorTransition { to: "Email"; when: ({ Step: 0 }) }
        AnimatorTransition { to: "Email"; trigger: "To Account Details" }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        // Once a change is complete, nothing of it is left to show under its alert.
        visible: entry.visible || choices.visible

        InputBlocker {}
    }

    // The new address.
    PanelCard {
        id: entry
        objectName: "Change Email Entry"

        Label {
            Layout.fillWidth: true
            Layout.rightMargin: close.width
            text: "Change Email"
            font.pixelSize: Theme.textTitle
        }
        Label {
            Layout.fillWidth: true
            text: "Enter your new address. We'll send a code to it, and then one to your current address."
            color: Theme.inkSoft
        }
        InputField {
            id: email
            objectName: "New Email Field"
            Layout.fillWidth: true
            icon: "mail"
            placeholder: "New email address"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            hasError: emailError.text !== ""
            focus: panel.visible && entry.visible
            onAccepted: changeEmail.OnSubmitEmailButtonPressed()
        }
        Label {
            id: emailError
            objectName: "Change Email Error"
            Layout.fillWidth: true
            Layout.preferredHeight: text ? implicitHeight : 0
            color: Theme.redDark
            font.pixelSize: Theme.textCaption + 2
        }
        PillButton {
            id: submit
            objectName: "Change Email Submit"
            Layout.fillWidth: true
            text: "Send code"
            onClicked: changeEmail.OnSubmitEmailButtonPressed()
        }

        AbstractButton {
            id: close
            objectName: "Change Email Close"
            parent: entry
            anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
            width: Theme.touchTarget
            height: Theme.touchTarget

            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 36
                radius: width / 2
                color: Theme.inkSoft
                scale: close.pressed ? 0.88 : 1

                Art { anchors.centerIn: parent; width: 18; height: 18; name: "icons/close" }
            }
        }
    }

    // The ways to sign in again.
    PanelCard {
        id: choices
        objectName: "Change Email Choices"
        visible: steps.state === "Reauth"

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            IconButton {
                id: back
                objectName: "Change Email Back"
                icon: "back"
                color: Theme.inkSoft
                onClicked: changeEmail.BackToAccountSettings()
            }
            Label {
                Layout.fillWidth: true
                text: "Confirm It's You"
                font.pixelSize: Theme.textLarge
            }
        }
        Label {
            Layout.fillWidth: true
            text: "Sign in again to change the address of this account."
            color: Theme.inkSoft
        }
        PillButton {
            id: google
            Layout.fillWidth: true
            kind: PillButton.Secondary
            text: "Continue with Google"
            onClicked: changeEmail.OnGoogleReauthPressed()
        }
        PillButton {
            id: facebook
            Layout.fillWidth: true
            kind: PillButton.Secondary
            text: "Continue with Facebook"
            onClicked: changeEmail.OnFacebookReauthPressed()
        }
        PillButton { id: apple; Layout.fillWidth: true; visible: false; text: "Continue with Apple" }
        // Offered with its button, when the account has a password.
        InputField {
            id: password
            objectName: "Reauth Password Field"
            Layout.fillWidth: true
            visible: passwordSubmit.visible
            icon: "key"
            masked: true
            placeholder: "Password"
            hasError: passwordError.text !== ""
            onAccepted: changeEmail.ReauthPassword()
        }
        PillButton {
            id: passwordSubmit
            Layout.fillWidth: true
            text: "Confirm password"
            onClicked: changeEmail.ReauthPassword()
        }
        Label {
            id: passwordError
            Layout.fillWidth: true
            Layout.preferredHeight: text ? implicitHeight : 0
            color: Theme.redDark
            font.pixelSize: Theme.textCaption + 2
        }
        Label { id: providerError; visible: false }
    }

    BusyOverlay { id: busy }
}
