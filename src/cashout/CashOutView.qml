import QtQuick
import QtQuick.Layouts
import Keltrum

// The dashboard scene's cash-out view: the steps, the balance, the platforms and currencies, the account question and
// the payout e-mail, the outcome screens, the sign-in gate for guests and the survey. It comes from the bottom when
// the dashboard's cash-out card is tapped.
Item {
    id: root

    required property UIController uiController

    anchors.fill: parent

    Item {
        id: cashOutView

        objectName: "CashOut"
        anchors.fill: parent

        UIView {
            id: view
            startsHidden: true
            showOn: ["cashout"]
            hideOn: ["dashboard", "auth", "account", "verification"]
            showPreset: "Zorvo/FromBottom"
            hidePreset: "Zorvo/ToBottom"
            onVisibilityChanged: if (visibility === UIView.Visible) gate.InterfaceShown()
        }
        Binding { target: root.uiController; property: "cashOut"; value: view }

        CashOut {
            id: cashOut
            topLabel: topLabel
            bottomLabel: bottomLabel
            pointsAmount: pointsAmount
            keltrumAmount: keltrumAmount
            resetTime: resetTime
            lastCashOutAmount: lastAmount
            lastCashOutBody: lastBody
            lastCashOutSubtext: lastSubtext
            completeTitle: completeTitle
            completeBody: completeBodyLabel
            completeAvailableTitle: onItsWayTitle
            completeAvailableBody: onItsWayBody
            errorText: emailError
            currencySelectionTitle: currencyTitle
            emailInputField: emailField
            loading: busy
            resetTimer: timerBox
            currencySelectionAnimator: pages
            platformContainer: platformList
            platformTemplate: Component { ChoiceButton {} }
            currencyContainer: currencyList
            currencyTemplate: Component { ChoiceButton { showsSymbol: true } }
            backToCurrencyScreen: changeCurrency
            backButtonSprite: "back"
            uiController: root.uiController
            cashOutUI: screensUI
            progressUI: progress
            lightningCashOut: walletPage.lightning
        }
        CashOutUI {
            id: screensUI
            backButton: detailsBack
            backButtonCurrencyPanel: choiceBack
            loading: busy
            emailErrorText: emailError
            preCashoutTitle: preTitle
            preCashoutBody: preBody
            createAccountButton: newAccount
            ownAccountButton: ownAccount
            cashoutTitle: emailTitle
            cashoutSubject: emailSubject
            cashoutBody: emailBody
            cashoutPlaceholder: emailField
            cashoutEmailText: emailField
            unavailableCashoutReason: unavailableReason
            notEnoughPointsText: notEnoughText
            completeBody: processingBody
            lightningPromotedWalletOfferButton: offerButton
            greyCashOutButton: greySubmit
            cashOutButton: submit
            inputField: emailField
            uiAnimator: screens
            processingAnimator: dots
            slider: pointsBar
            opinionSurveyContainer: survey
            uiController: root.uiController
            lightningCashOut: walletPage.lightning
            closeButtonSprite: "close"
            backButtonSprite: "back"
        }
        CashOutAuth {
            id: gate
            uiController: root.uiController
            cashOut: cashOut
            cashOutUI: screensUI
            cashOutScreenAnimator: screens
            progressUi: progress
        }
        CashOutProgressUI { id: progress }

        // The outcome screens, by the server's answers. "Unavailable" never covers the e-mail step, whose error line
        // tells what went wrong there.
        Item {
            Animator {
                id: screens

                AnimatorState { name: "Idle" }
                AnimatorState { name: "Flow" }
                AnimatorState {
                    name: "Processing"
                    SequentialAnimation {
                        NumberAnimation { target: coin; property: "scale"; from: 0.3; to: 1; duration: 420; easing.type: Easing.OutBack }
                        ScriptAction { script: processingEvents.ProcesingKeltrumAnimationDone() }
                        NumberAnimation { target: coin; property: "rotation"; from: -12; to: 0; duration: 360; easing.type: Easing.OutQuad }
                        ScriptAction { script: processingEvents.ProcessingAnimationDone() }
                    }
                }
                AnimatorState { name: "Complete" }
                AnimatorState { name: "Pending Lightning" }
                AnimatorState { name: "Too Soon" }
                AnimatorState { name: "Not Enough Points" }
                AnimatorState { name: "Unavailable" }

                AnimatorTransition { to: "Processing"; trigger: "Processing" }
                AnimatorTransition { to: "Processing"; when: ({ "Processing": 1 }) }
                // Closing the completion screen leads on to the countdown.
                AnimatorTransition { to: "Too Soon"; when: ({ "Too Soon": 1 }) }
                AnimatorTransition { to: "Complete"; when: ({ "Complete": 1 }) }
                AnimatorTransition { to: "Pending Lightning"; when: ({ "Pending Lightning": 1 }) }
                AnimatorTransition { to: "Not Enough Points"; when: ({ "Not Enough Points": 1 }) }
                AnimatorTransition { to: "Unavailable"; when: ({ "Unavailable": 1, "Step 2": 0, "Not Enough Points": 0, "Too Soon": 0, "Processing": 0, "Complete": 0, "Pending Lightning": 0 }) }
                AnimatorTransition { from: "Idle"; to: "Flow"; trigger: "ScreenActive" }
                AnimatorTransition { from: "Unavailable"; to: "Flow"; when: ({ "Unavailable": 0 }) }
                AnimatorTransition { from: "Unavailable"; to: "Flow"; when: ({ "Step 2": 1 }) }
                AnimatorTransition { from: "Flow"; to: "Flow"; trigger: "BackToCurrencySelection" }
            }
        }
        // The pages of the choice: platforms, currencies, then the account question or the e-mail.
        Item {
            Animator {
                id: pages

                AnimatorState { name: "Platforms" }
                AnimatorState { name: "Currencies" }
                AnimatorState { name: "Details" }

                AnimatorTransition { from: "Platforms"; to: "Currencies"; trigger: "OpenCurrency" }
                AnimatorTransition { from: "Currencies"; to: "Currencies"; trigger: "OpenCurrency" }
                AnimatorTransition { from: "Currencies"; to: "Details"; trigger: "NextPage" }
                AnimatorTransition { from: "Details"; to: "Currencies"; trigger: "Return" }
            }
        }

        readonly property bool inFlow: screens.state === "Flow" && !gate.isAuthNeeded
        readonly property bool onDetails: inFlow && pages.state === "Details"

        // Nothing of the dashboard takes a press through the view.
        InputBlocker {}
        // One column of pixels, from the dark felt at the bottom to the light at the top, stretched across.
        Image {
            objectName: "Cash Out Backdrop"
            anchors.fill: parent

            // Opaque, so the dashboard beneath rests, and is not drawn, while the view is up.
            Cover { opaque: true }
            GradientImage {
                style: GradientImage.Vertical
                verticalGradient: ColorGradient {
                    colorKeys: [{ time: 0, color: Theme.feltDark }, { time: 1, color: Theme.felt }]
                }
            }
        }
        Image {
            anchors.fill: parent
            fillMode: Image.Tile
            source: "qrc:/art/dashboard/pattern.svg"
            sourceSize: Qt.size(160, 160)
            opacity: 0.6
        }

        Item {
            id: safe
            x: Stage.safeArea.x
            y: Stage.safeArea.y
            width: Stage.safeArea.width
            height: Stage.safeArea.height

            Item {
                id: header
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                height: Theme.touchTarget

                IconButton { id: choiceBack; objectName: "Cash Out Close"; visible: !cashOutView.onDetails; icon: "close" }
                IconButton { id: detailsBack; objectName: "Cash Out Back"; visible: cashOutView.onDetails; icon: "close" }
                Label {
                    anchors.centerIn: parent
                    text: "Cash Out"
                    color: Theme.light
                    font.pixelSize: Theme.textLarge + 4
                    style: Text.Raised
                    styleColor: Theme.feltDark
                }
            }

            CashOutSteps {
                id: stepsRow
                objectName: "Cash Out Steps"
                anchors { left: parent.left; right: parent.right; top: header.bottom; margins: Theme.gap }
                step: progress.step
                authNeeded: progress.authNeeded
            }

            // The balance and what it is worth.
            Rectangle {
                id: balance
                objectName: "Cash Out Balance"
                anchors { left: parent.left; right: parent.right; top: stepsRow.bottom; margins: Theme.gap }
                height: 92
                radius: Theme.radiusLarge
                color: Theme.night
                border { width: 2; color: Theme.feltDark }
                visible: !gate.isAuthNeeded

                Column {
                    anchors { left: parent.left; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
                    Label { text: "BALANCE"; color: Theme.lightSoft; font.pixelSize: Theme.textCaption; font.letterSpacing: 2 }
                    Row {
                        spacing: Theme.gapSmall
                        Art { anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; name: "cashout/coin" }
                        Label { id: pointsAmount; objectName: "Cash Out Points"; color: Theme.gold; font.pixelSize: Theme.textTitle; wrapMode: Text.NoWrap }
                    }
                }
                Column {
                    anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
                    Label { id: topLabel; anchors.right: parent.right; color: Theme.lightSoft; font.pixelSize: Theme.textCaption; font.letterSpacing: 2 }
                    Label { id: keltrumAmount; objectName: "Cash Out Value"; anchors.right: parent.right; color: Theme.light; font.pixelSize: Theme.textLarge; wrapMode: Text.NoWrap }
                    Label { id: bottomLabel; anchors.right: parent.right; color: Theme.lightSoft; font.pixelSize: Theme.textCaption - 2; font.letterSpacing: 1 }
                }
            }

            Item {
                id: content
                anchors { left: parent.left; right: parent.right; top: balance.bottom; bottom: parent.bottom; margins: Theme.gap }

                // Platforms.
                CashOutSheet {
                    objectName: "Platform Page"
                    width: parent.width
                    visible: cashOutView.inFlow && pages.state === "Platforms"

                    Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Where to?"; font.pixelSize: Theme.textTitle }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: "Choose where your Keltrum goes."
                        color: Theme.inkSoft
                        font.weight: Font.Medium
                    }
                    Column { id: platformList; Layout.fillWidth: true; spacing: Theme.gapSmall }
                }

                // Currencies.
                CashOutSheet {
                    objectName: "Currency Page"
                    width: parent.width
                    visible: cashOutView.inFlow && pages.state === "Currencies"

                    Label { id: currencyTitle; objectName: "Currency Title"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.textTitle }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: "Choose the currency you receive."
                        color: Theme.inkSoft
                        font.weight: Font.Medium
                    }
                    Column { id: currencyList; Layout.fillWidth: true; spacing: Theme.gapSmall }
                }

                // The account question.
                CashOutSheet {
                    objectName: "Account Question"
                    width: parent.width
                    visible: cashOutView.onDetails && screensUI.stepOne && !walletPage.lightning.isSetUp

                    Label { id: preTitle; objectName: "Account Question Title"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.textTitle }
                    Label { id: preBody; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft; font.weight: Font.Medium }
                    PillButton { id: ownAccount; objectName: "Own Account"; Layout.fillWidth: true; onClicked: screensUI.OnOwnAccountButtonPressed() }
                    PillButton { id: newAccount; objectName: "New Account"; Layout.fillWidth: true; kind: PillButton.Secondary; onClicked: screensUI.OnNewAccountButtonPressed() }
                }

                // The payout e-mail.
                CashOutSheet {
                    objectName: "Email Step"
                    width: parent.width
                    visible: cashOutView.onDetails && screensUI.stepTwo && !walletPage.lightning.isSetUp

                    Item {
                        Layout.fillWidth: true
                        implicitHeight: emailTitle.implicitHeight

                        IconButton { id: changeCurrency; objectName: "Change Currency"; anchors.verticalCenter: parent.verticalCenter; x: -Theme.gapSmall; color: Theme.paperShade; icon: "back"; scale: 0.8 }
                        Label { id: emailTitle; objectName: "Email Step Title"; anchors.horizontalCenter: parent.horizontalCenter; width: parent.width - 2 * 56; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.textTitle; wrapMode: Text.NoWrap; elide: Text.ElideRight }
                    }
                    Label { id: emailSubject; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.greenDark; font.pixelSize: Theme.textLarge }
                    Label { id: emailBody; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft; font.weight: Font.Medium }
                    InputField {
                        id: emailField
                        objectName: "Cash Out Email"
                        Layout.fillWidth: true
                        icon: "mail"
                        hasError: emailError.text !== ""
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                        onAccepted: cashOut.OnSubmitButtonPressed()
                    }
                    Label {
                        id: emailError
                        objectName: "Cash Out Email Error"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        visible: text !== ""
                        color: Theme.redDark
                        font.pixelSize: Theme.textCaption + 2
                    }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: Theme.buttonHeight

                        PillButton { id: submit; objectName: "Cash Out Submit"; anchors.fill: parent; kind: PillButton.Gold; text: "Cash Out"; onClicked: cashOut.OnSubmitButtonPressed() }
                        PillButton { id: greySubmit; objectName: "Cash Out Submit Disabled"; anchors.fill: parent; kind: PillButton.Secondary; text: "Cash Out"; interactable: false; visible: false }
                    }
                }

                // The gate for guests.
                CashOutSheet {
                    objectName: "Sign In Gate"
                    width: parent.width
                    visible: gate.isAuthNeeded

                    Art { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 120; Layout.preferredHeight: 120; name: "badges/account" }
                    Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Sign in to cash out"; font.pixelSize: Theme.textTitle }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: "Your points stay with you. Sign in or make an account, and you come straight back here."
                        color: Theme.inkSoft
                        font.weight: Font.Medium
                    }
                    PillButton { objectName: "Cash Out Sign In"; Layout.fillWidth: true; text: "Sign in"; onClicked: gate.OnSignInPressed() }
                }

                // Processing.
                CashOutSheet {
                    objectName: "Processing Panel"
                    width: parent.width
                    visible: screens.state === "Processing"

                    LoadingAnimation { id: processingEvents }
                    Art { id: coin; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 120; Layout.preferredHeight: 120; name: "cashout/coin"; asynchronous: false }
                    Label {
                        objectName: "Processing Title"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: "Processing" + ".".repeat(dotsState.count)
                        font.pixelSize: Theme.textTitle

                        ProcessingTextAnimation { processingAnimator: dots }
                        QtObject { id: dotsState; property int count: 3 }
                        Animator {
                            id: dots
                            enabled: false
                            AnimatorState {
                                name: "Dots"
                                loop: true
                                SequentialAnimation {
                                    PropertyAction { target: dotsState; property: "count"; value: 1 }
                                    PauseAnimation { duration: 300 }
                                    PropertyAction { target: dotsState; property: "count"; value: 2 }
                                    PauseAnimation { duration: 300 }
                                    PropertyAction { target: dotsState; property: "count"; value: 3 }
                                    PauseAnimation { duration: 300 }
                                }
                            }
                        }
                    }
                    RichLabel { id: onItsWayTitle; objectName: "On Its Way Title"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.textLarge; visible: text !== "" }
                    RichLabel { id: onItsWayBody; objectName: "On Its Way Body"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft; visible: text !== "" }
                    Label { id: processingBody; objectName: "Processing Body"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft; font.weight: Font.Medium }
                    PillButton { objectName: "Processing Done"; Layout.fillWidth: true; text: "Got it"; onClicked: screensUI.OnCashoutConfirmedButton() }
                }

                // A cash-out sent and not yet seen.
                CashOutSheet {
                    objectName: "Complete Panel"
                    width: parent.width
                    visible: screens.state === "Complete"

                    Art { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 120; Layout.preferredHeight: 120; name: "badges/win" }
                    Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Cash-out complete!"; color: Theme.greenDark; font.pixelSize: Theme.textLarge }
                    Label { id: completeTitle; objectName: "Complete Amount"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.textTitle }
                    RichLabel { id: completeBodyLabel; objectName: "Complete Body"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft }
                    PillButton { objectName: "Complete Done"; Layout.fillWidth: true; kind: PillButton.Gold; text: "Awesome!"; onClicked: cashOut.OnCashOutCompleteButtonPressed() }
                }

                // Waiting for the next cash-out.
                CashOutSheet {
                    objectName: "Too Soon Panel"
                    width: parent.width
                    visible: screens.state === "Too Soon"

                    Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Your last cash-out"; color: Theme.inkSoft; font.pixelSize: Theme.textBody }
                    Label { id: lastAmount; objectName: "Last Cash Out Amount"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.textTitle }
                    Label { id: lastBody; objectName: "Last Cash Out Body"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.weight: Font.Medium }
                    Label { id: lastSubtext; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft; font.pixelSize: Theme.textCaption + 2; font.weight: Font.Medium }
                    Rectangle {
                        id: timerBox
                        objectName: "Reset Timer"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 78
                        radius: Theme.radius
                        color: Theme.paperShade
                        visible: false

                        Column {
                            anchors.centerIn: parent
                            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Next cash-out in"; color: Theme.inkSoft; font.pixelSize: Theme.textCaption }
                            Label { id: resetTime; objectName: "Cash Out Countdown"; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.goldDark; font.pixelSize: Theme.textTitle; wrapMode: Text.NoWrap }
                        }
                    }
                    PillButton { id: offerButton; objectName: "Wallet Offer"; Layout.fillWidth: true; kind: PillButton.Gold; text: "See the offer"; visible: false }
                    PillButton { objectName: "Too Soon Done"; Layout.fillWidth: true; text: "Keep playing"; onClicked: cashOut.OnBackButtonPressed() }
                }

                // Not enough points yet.
                CashOutSheet {
                    objectName: "Not Enough Points Panel"
                    width: parent.width
                    visible: screens.state === "Not Enough Points"

                    Art { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 100; Layout.preferredHeight: 100; name: "cashout/coin" }
                    RichLabel { id: notEnoughText; objectName: "Not Enough Points Text"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 24
                        radius: 12
                        color: Theme.paperShade
                        border { width: 2; color: Theme.paperEdge }

                        FilledImage {
                            id: pointsBar
                            objectName: "Not Enough Points Bar"
                            anchors { fill: parent; margins: 4 }
                            color: Theme.gold

                            Rectangle { width: parent.width * pointsBar.fillAmount; height: parent.height; radius: height / 2; color: pointsBar.color }
                        }
                    }
                    PillButton { objectName: "Not Enough Points Done"; Layout.fillWidth: true; text: "Keep playing"; onClicked: cashOut.OnBackButtonPressed() }
                }

                // The Lightning wallets, in place of the e-mail step.
                LightningWalletPage {
                    id: walletPage
                    anchors.fill: parent
                    cashOut: cashOut
                    cashOutUI: screensUI
                    screens: screens
                    pendingContainer: pendingPanel.container
                    pendingButton: pendingPanel.claimButton
                    shown: cashOutView.onDetails && walletPage.lightning.isSetUp
                }

                // A Lightning cash-out whose invoice waits for its wallet.
                PendingLightningPanel {
                    id: pendingPanel
                    objectName: "Pending Lightning Panel"
                    width: parent.width
                    visible: screens.state === "Pending Lightning"
                    lightning: walletPage.lightning
                }

                // No cash-out now, for a reason the server gave.
                CashOutSheet {
                    objectName: "Unavailable Panel"
                    width: parent.width
                    visible: screens.state === "Unavailable"

                    Art { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 110; Layout.preferredHeight: 110; name: "badges/alert" }
                    Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Cash out unavailable"; font.pixelSize: Theme.textTitle }
                    Label { id: unavailableReason; objectName: "Unavailable Reason"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft; font.weight: Font.Medium; visible: text !== "" }
                    // Without a reason of its own the panel still tells the player what to do.
                    Label {
                        objectName: "Unavailable Fallback Reason"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        color: Theme.inkSoft
                        font.weight: Font.Medium
                        visible: unavailableReason.text === ""
                        text: "Please try again later."
                    }
                    PillButton { objectName: "Unavailable Done"; Layout.fillWidth: true; text: "Back to the dashboard"; onClicked: cashOut.OnBackButtonPressed() }
                }
            }
        }

        // The survey after a cash-out.
        Item {
            id: survey
            objectName: "Opinion Survey"
            anchors.fill: parent
            visible: false

            OpinionSurveyHandler {
                id: surveyHandler
                cashOutHandler: screensUI
                emojis: [e1, e2, e3, e4, e5]
                submitButton: surveySubmit
                skipButton: surveySkip
                optionalFeedbackField: remark
                emojiFlashPanel: flash
            }
            EmojiSelection { id: e1; outline: b1.outline; button: b1; rating: 1 }
            EmojiSelection { id: e2; outline: b2.outline; button: b2; rating: 2 }
            EmojiSelection { id: e3; outline: b3.outline; button: b3; rating: 3 }
            EmojiSelection { id: e4; outline: b4.outline; button: b4; rating: 4 }
            EmojiSelection { id: e5; outline: b5.outline; button: b5; rating: 5 }

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim

                InputBlocker {}
            }
            CashOutSheet {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }

                Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "How was your cash-out?"; font.pixelSize: Theme.textTitle }
                Rectangle {
                    id: flash
                    Layout.fillWidth: true
                    Layout.preferredHeight: 84
                    radius: Theme.radius
                    color: "transparent"

                    Row {
                        anchors.centerIn: parent
                        spacing: 6

                        component Emoji: AbstractButton {
                            id: emoji
                            property string art
                            property alias outline: ring
                            width: 66
                            height: 66
                            scale: pressed ? 0.9 : 1
                            Rectangle {
                                id: ring
                                anchors.fill: parent
                                radius: width / 2
                                color: Theme.goldLight
                                border { width: 3; color: Theme.goldDark }
                                visible: false
                            }
                            Art { anchors.centerIn: parent; width: 54; height: 54; name: "emoji/" + emoji.art }
                        }
                        Emoji { id: b1; objectName: "Emoji 1"; art: "cross"; outline.objectName: "Emoji 1 Chosen" }
                        Emoji { id: b2; objectName: "Emoji 2"; art: "sad"; outline.objectName: "Emoji 2 Chosen" }
                        Emoji { id: b3; objectName: "Emoji 3"; art: "neutral"; outline.objectName: "Emoji 3 Chosen" }
                        Emoji { id: b4; objectName: "Emoji 4"; art: "happy"; outline.objectName: "Emoji 4 Chosen" }
                        Emoji { id: b5; objectName: "Emoji 5"; art: "delighted"; outline.objectName: "Emoji 5 Chosen" }
                    }
                }
                InputField { id: remark; objectName: "Survey Remark"; Layout.fillWidth: true; icon: "pencil"; placeholder: "Anything to add? (optional)" }
                PillButton {
                    id: surveySubmit
                    objectName: "Survey Submit"
                    Layout.fillWidth: true
                    text: "Submit"
                    kind: surveyHandler.submitEnabled ? PillButton.Primary : PillButton.Secondary
                }
                TextButton { id: surveySkip; objectName: "Survey Skip"; Layout.alignment: Qt.AlignHCenter; text: "Skip" }
            }
        }

        BusyOverlay { id: busy; objectName: "Cash Out Busy" }
    }
}
