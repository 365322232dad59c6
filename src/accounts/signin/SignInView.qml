import QtQuick
import QtQuick.Layouts
import Keltrum

// The sign-in view of the dashboard, and the sign-in providers and credential handler that all account views share.
// The view has three steps: the choice of a provider, the e-mail address, and the password.
Item {
    id: accounts

    readonly property alias view: authView

    objectName: "Accounts"

    CredentialHandler { googleAuth: google; facebookAuth: facebook }
    GoogleAuth { id: google }
    FacebookAuth { id: facebook }

    Item {
        id: signIn
        objectName: "Auth"
        anchors.fill: parent

        UIView {
            id: authView
            startsHidden: true
            showOn: ["auth"]
            hideOn: ["dashboard", "account", "cashout"]
            showPreset: "Zorvo/FromBottom"
            hidePreset: "Zorvo/ToBottom"
        }
        // The dashboard's felt shows around the cards as the view's backdrop, and holds still while the view is up.
        Cover {}
        AuthHandler {
            id: handler
            steps: [providerStep, emailStep, passwordStep]
            backButton: header.backButton
            loading: busy
            facebookIconContinue: facebookContinueIcon
            googleIconContinue: googleContinueIcon
            emailIconContinue: emailContinueIcon
            continuePopup: continuePopup
            continueAsText: continueAs
            continueButton: continueButton
            emailButton: emailButton
            emailField: emailField
            emailError: emailError
            passwordField: passwordField
            passwordError: passwordError
            passwordPrompt: passwordPrompt
            passwordSubtitle: passwordSubtitle
            signUpButton: signUpButton
            loginButton: loginButton
            passwordResetButton: resetButton
            requirements: requirements
            numCharacters: numCharacters
            numUppercase: numUppercase
            numLowercase: numLowercase
            numDigits: numDigits
            numSymbols: numSymbols
            conditionFulfilled: Theme.greenDark
            conditionUnfulfilled: Theme.inkSoft
            onNewUserRewardConfigFetched: handler.ToDashboard()
        }

        // Nothing of the dashboard takes a press through the view.
        InputBlocker {}

        ViewHeader {
            id: header
            objectName: "Sign-In Header"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            title: passwordStep.visible && signUpButton.visible ? "Create account" : "Sign in"
        }

        Item {
            id: steps
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

            // The choice of a provider.
            SignInStep {
                id: providerStep
                objectName: "Provider Step"

                Sheet {
                    width: Math.min(Theme.sheetWidth, steps.width - 2 * Theme.gap)
                    art: "badges/account"
                    title: "Save your progress"
                    message: "Sign in to keep your points safe on every device and to cash them out."

                    ProviderButton {
                        objectName: "Google Button"
                        Layout.fillWidth: true
                        icon: "globe"
                        accent: Theme.red
                        text: "Continue with Google"
                        onClicked: handler.OnAuthButtonPressed(google)
                    }
                    ProviderButton {
                        objectName: "Facebook Button"
                        Layout.fillWidth: true
                        icon: "people"
                        accent: Theme.partyPower
                        text: "Continue with Facebook"
                        onClicked: handler.OnAuthButtonPressed(facebook)
                    }
                    ProviderButton {
                        id: emailButton
                        objectName: "Email Button"
                        Layout.fillWidth: true
                        icon: "mail"
                        accent: Theme.green
                        text: "Continue with email"
                        onClicked: handler.OnEmailAuthButtonPressed()
                    }
                    TextButton {
                        objectName: "Not Now"
                        Layout.alignment: Qt.AlignHCenter
                        text: "Not now"
                        color: Theme.inkSoft
                        onClicked: handler.ToDashboard()
                    }
                }
            }

            // The e-mail address.
            SignInStep {
                id: emailStep
                objectName: "Email Step"
                onVisibleChanged: if (visible) emailField.forceActiveFocus()

                Sheet {
                    width: Math.min(Theme.sheetWidth, steps.width - 2 * Theme.gap)
                    title: "What's your email?"
                    message: "We will find your Zorvo account, or help you make a new one."

                    InputField {
                        id: emailField
                        objectName: "Email Field"
                        Layout.fillWidth: true
                        icon: "mail"
                        placeholder: "you@example.com"
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        hasError: emailError.text !== ""
                        onAccepted: handler.OnSubmitEmailButtonPressed()
                    }
                    ErrorLine { id: emailError; objectName: "Email Error" }
                    PillButton {
                        objectName: "Email Continue"
                        Layout.fillWidth: true
                        text: "Continue"
                        onClicked: handler.OnSubmitEmailButtonPressed()
                    }
                }
            }

            // The password, for a new account or an existing one.
            SignInStep {
                id: passwordStep
                objectName: "Password Step"
                onVisibleChanged: if (visible) passwordField.forceActiveFocus()

                Sheet {
                    width: Math.min(Theme.sheetWidth, steps.width - 2 * Theme.gap)

                    Label {
                        id: passwordSubtitle
                        objectName: "Password Subtitle"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.textTitle
                    }
                    RichLabel {
                        id: passwordPrompt
                        objectName: "Password Prompt"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.inkSoft
                        font.pixelSize: Theme.textCaption + 2
                    }
                    InputField {
                        id: passwordField
                        objectName: "Password Field"
                        Layout.fillWidth: true
                        icon: "key"
                        masked: true
                        placeholder: "Password"
                        hasError: passwordError.text !== ""
                        onTextChanged: handler.OnValueChanged()
                        onAccepted: handler.OnPasswordEntered()
                    }
                    ErrorLine { id: passwordError; objectName: "Password Error" }
                    GridLayout {
                        id: requirements
                        objectName: "Password Requirements"
                        Layout.fillWidth: true
                        columns: 2
                        columnSpacing: Theme.gapSmall
                        rowSpacing: Theme.gapSmall

                        RequirementLine { id: numCharacters; objectName: "Rule Length"; text: "8 characters or more" }
                        RequirementLine { id: numSymbols; objectName: "Rule Symbol"; text: "A symbol or space" }
                        RequirementLine { id: numDigits; objectName: "Rule Digit"; text: "A number" }
                        RequirementLine { id: numUppercase; objectName: "Rule Uppercase"; text: "An uppercase letter" }
                        RequirementLine { id: numLowercase; objectName: "Rule Lowercase"; text: "A lowercase letter" }
                    }
                    PillButton {
                        id: signUpButton
                        objectName: "Create Account Button"
                        Layout.fillWidth: true
                        text: "Create account"
                        onClicked: handler.OnSignUpButtonPressed()
                    }
                    PillButton {
                        id: loginButton
                        objectName: "Sign In Password Button"
                        Layout.fillWidth: true
                        text: "Sign in"
                        onClicked: handler.OnLoginButtonPressed()
                    }
                    TextButton {
                        id: resetButton
                        objectName: "Forgot Password"
                        Layout.alignment: Qt.AlignHCenter
                        text: "Forgot your password?"
                        onClicked: handler.OnResetPasswordButtonPressed()
                    }
                }
            }
        }

        // "Continue as" the account used last.
        Item {
            id: continuePopup
            objectName: "Continue Popup"
            anchors.fill: parent
            visible: false
            onVisibleChanged: if (visible) popIn.restart()

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim

                InputBlocker {}
            }
            Sheet {
                id: continueSheet
                anchors.centerIn: parent
                width: Math.min(Theme.sheetWidth, parent.width - 2 * Theme.gap)
                title: "Welcome back!"

                // The picture of the way the player signed in last; the controller shows one.
                Item {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: -Theme.gapSmall
                    width: 56
                    height: 56

                    ContinueIcon { id: googleContinueIcon; icon: "globe"; color: Theme.red }
                    ContinueIcon { id: facebookContinueIcon; icon: "people"; color: Theme.partyPower }
                    ContinueIcon { id: emailContinueIcon; icon: "mail"; color: Theme.green }
                }
                Label {
                    id: continueAs
                    objectName: "Continue As Text"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.inkSoft
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                }
                PillButton {
                    id: continueButton
                    objectName: "Continue As Button"
                    Layout.fillWidth: true
                    text: "Continue"
                }
                PillButton {
                    objectName: "Use Another Account"
                    Layout.fillWidth: true
                    kind: PillButton.Secondary
                    text: "Use another account"
                    onClicked: handler.CancelPreviousAuth(continuePopup)
                }
            }

            readonly property Animation popIn: NumberAnimation {
                target: continueSheet; property: "scale"; from: 0.85; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack
            }
        }

        BusyOverlay { id: busy; objectName: "Sign-In Busy" }
    }

    // Above the view. The system's Apple sign-in takes itself away where the platform has none.
    Item { objectName: "Apple Sign-In"; AppleAuth {} }
    Item {
        objectName: "Web Apple Sign-In"
        anchors.fill: parent

        TembrixAppleAuth { loadingScreen: appleBusy }
        BusyOverlay { id: appleBusy; objectName: "Apple Busy" }
    }

    // A step's card, in the middle of the room below the header, sliding in whenever the step is shown.
    component SignInStep: Item {
        default property alias content: centre.data

        anchors.fill: parent
        visible: false
        onVisibleChanged: if (visible) enter.restart()

        Item {
            id: centre
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.gapLarge
            width: childrenRect.width
            height: childrenRect.height
        }
        ParallelAnimation {
            id: enter
            NumberAnimation { target: centre; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
            NumberAnimation {
                target: centre; property: "anchors.horizontalCenterOffset"; from: 48; to: 0
                duration: Theme.smooth; easing.type: Easing.OutCubic
            }
        }
    }

    component ErrorLine: Label {
        Layout.fillWidth: true
        Layout.topMargin: text ? -Theme.gapSmall : -Theme.gap
        Layout.preferredHeight: text ? implicitHeight : 0
        leftPadding: Theme.gapSmall
        color: Theme.redDark
        font.pixelSize: Theme.textCaption + 2
    }

    component ContinueIcon: Rectangle {
        id: disc

        property string icon

        anchors.fill: parent
        radius: width / 2
        visible: false

        Art {
            anchors.centerIn: parent
            width: 30
            height: 30
            name: disc.icon ? `icons/${disc.icon}` : ""
        }
    }
}
