import QtQuick
import QtQuick.Layouts
import Keltrum

// The dashboard scene's account view: the overview of the account, its details, the deletion panels and the e-mail
// panel, as pages of one animator. It comes from the right when the dashboard's avatar is tapped.
Item {
    id: root

    required property UIController uiController

    anchors.fill: parent

    // The dashboard's felt shows around the cards as the view's backdrop, and holds still while the view is up. The
    // view itself keeps to the safe area, and the felt reaches the screen's edges.
    Cover { enabled: view.visibility === UIView.Visible }

    Item {
        id: account

        objectName: "Account"
        x: Stage.safeArea.x
        y: Stage.safeArea.y
        width: Stage.safeArea.width
        height: Stage.safeArea.height

        UIView {
            id: view
            startsHidden: true
            showOn: ["account"]
            hideOn: ["dashboard", "auth", "cashout", "verification"]
            showPreset: "Zorvo/FromRight"
            hidePreset: "Zorvo/ToRight"
        }
        Binding { target: root.uiController; property: "account"; value: view }

        AccountSettings {
            id: settings
            view: view
            accountViewAnimator: pages
            accountContainer: overview.profileCard
            emailLabels: [overview.emailLabel, details.emailLabel]
            pointLabels: [overview.pointsLabel, details.pointsLabel]
            changeEmailIcon: overview.changeEmailButton
            signInContainer: overview.signInCard
            googleContainer: overview.googleRow
            googleButton: overview.googleRow.button
            googleButtonLabel: overview.googleRow.stateLabel
            facebookContainer: overview.facebookRow
            facebookButton: overview.facebookRow.button
            facebookButtonLabel: overview.facebookRow.stateLabel
            connected: "unlink"
            notConnected: "link"
            signOutDebugButton: overview.signOutButton
            enabledForStandardAccounts: [overview.providersCard]
            disabledForStandardAccounts: []
            logOutContainer: overview.signOutButton
            deleteAccountContainer: details.deleteButton
            changeEmailScript: emailPanel.script
            changeEmailContainer: emailPanel
            changeEmailInputField: emailPanel.emailField
            changeEmailErrorText: emailPanel.errorLabel
            changeEmailCloseButton: emailPanel.closeButton
        }
        AccountDeletionHandler {
            id: deletion
            accountViewAnimator: pages
            loading: deletionBusy
            deleteChallenge: phrase
            submitDeleteChallenge: submitPhrase
        }

        // The pages. Each page slides in a little as it comes.
        Animator {
            id: pages

            AnimatorState { name: "Overview"; PageEntrance { page: overview } }
            AnimatorState { name: "Details"; PageEntrance { page: details } }
            AnimatorState { name: "Delete Intro"; PageEntrance { page: deleteIntro } }
            AnimatorState { name: "Delete Phrase"; PageEntrance { page: deletePhrase } }
            AnimatorState { name: "Delete Confirm"; PageEntrance { page: deleteConfirm } }
            AnimatorState { name: "Deleted"; PageEntrance { page: deleted } }
            AnimatorState { name: "Promo Code"; PageEntrance { page: promoCode } }

            AnimatorTransition { from: "Overview"; to: "Details"; trigger: "Account Details" }
            AnimatorTransition { from: "Overview"; to: "Promo Code"; trigger: "Promo Code" }
            AnimatorTransition { from: "Promo Code"; to: "Overview"; trigger: "Cancel" }
            AnimatorTransition { from: "Details"; to: "Overview"; trigger: "Cancel" }
            AnimatorTransition { from: "Details"; to: "Delete Intro"; trigger: "Begin Delete Flow" }
            AnimatorTransition { from: "Delete Intro"; to: "Delete Phrase"; trigger: "Next" }
            AnimatorTransition { from: "Delete Phrase"; to: "Delete Confirm"; trigger: "Next" }
            AnimatorTransition { from: "Delete Confirm"; to: "Deleted"; trigger: "Next" }
            AnimatorTransition { from: "Deleted"; to: "Overview"; trigger: "Next" }
            AnimatorTransition { from: "Delete Intro"; to: "Details"; trigger: "Cancel" }
            AnimatorTransition { from: "Delete Phrase"; to: "Details"; trigger: "Cancel" }
            AnimatorTransition { from: "Delete Confirm"; to: "Details"; trigger: "Cancel" }
            AnimatorTransition { from: "Delete Confirm"; to: "Details"; trigger: "To Account Details" }
        }

        AccountOverview {
            id: overview
            anchors.fill: parent
            visible: pages.state === "Overview"
            onBackPressed: settings.ToDashboard()
            onDetailsPressed: settings.OnAccountDetailsClicked()
            onSignInPressed: settings.OnAuthButtonPressed()
            onSignOutPressed: settings.OnSignOutButtonPressed()
            onHelpPressed: settings.OnHelpCenterClicked()
            onTermsPressed: settings.OnTermsClicked()
            onPromoCodePressed: pages.SetTrigger("Promo Code")
            onReferralPressed: referralPanel.openDetails()
            onLedgerPressed: referralPanel.openLedger()
        }
        PromoCodePage {
            id: promoCode
            objectName: "Promo Code"
            visible: pages.state === "Promo Code"
            onBackPressed: pages.SetTrigger("Cancel")
        }
        AccountDetails {
            id: details
            anchors.fill: parent
            visible: pages.state === "Details"
            onBackPressed: settings.OnBackClicked()
            onDeletePressed: settings.OnPermanentlyDeleteAccountClicked()
        }

        DeletionPage {
            id: deleteIntro
            objectName: "Delete Intro"
            visible: pages.state === "Delete Intro"
            title: "Delete Account?"
            message: "Deleting your account removes your points, your profile and your cash-out history for good. This cannot be undone."
            onBackPressed: deletion.OnCancelDeleteAccount()

            PillButton {
                objectName: "Delete Continue Button"
                Layout.fillWidth: true
                kind: PillButton.Danger
                text: "Continue"
                onClicked: deletion.OnStartDeleteAccountSequence()
            }
            PillButton {
                Layout.fillWidth: true
                kind: PillButton.Secondary
                text: "Keep my account"
                onClicked: deletion.OnCancelDeleteAccount()
            }
        }
        DeletionPage {
            id: deletePhrase
            objectName: "Delete Phrase"
            visible: pages.state === "Delete Phrase"
            title: "Type to Confirm"
            message: "To confirm, type these words below, exactly as they are shown."
            onBackPressed: deletion.OnCancelDeleteAccount()

            Label {
                objectName: "Delete Phrase Text"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: deletion.challengePhrase
                color: Theme.redDark
                font.pixelSize: Theme.textLarge
                wrapMode: Text.NoWrap

                Rectangle { z: -1; anchors.fill: parent; anchors.margins: -6; radius: Theme.radius; color: Theme.paperShade }
            }

            InputField {
                id: phrase
                objectName: "Delete Phrase Field"
                Layout.fillWidth: true
                placeholder: deletion.challengePhrase
                icon: "pencil"
                focus: deletePhrase.visible
                onTextChanged: deletion.OnUserChangedChallengeText()
                onAccepted: deletion.OnUiChallengeSubmitted()
            }
            PillButton {
                id: submitPhrase
                objectName: "Delete Phrase Submit"
                Layout.fillWidth: true
                kind: PillButton.Danger
                text: "Submit"
                onClicked: deletion.OnUiChallengeSubmitted()
            }
            PillButton {
                Layout.fillWidth: true
                kind: PillButton.Secondary
                text: "Cancel"
                onClicked: deletion.OnCancelDeleteAccount()
            }
        }
        DeletionPage {
            id: deleteConfirm
            objectName: "Delete Confirm"
            visible: pages.state === "Delete Confirm"
            title: "Are You Sure?"
            message: "This is the last step. Once your account is deleted, it is gone forever."
            onBackPressed: deletion.OnCancelDeleteAccount()

            PillButton {
                objectName: "Delete Forever Button"
                Layout.fillWidth: true
                kind: PillButton.Danger
                icon: "trash"
                text: "Delete Forever"
                onClicked: deletion.OnConfirmDeleteForever()
            }
            PillButton {
                Layout.fillWidth: true
                kind: PillButton.Secondary
                text: "Cancel"
                onClicked: deletion.OnCancelDeleteAccount()
            }

            BusyOverlay { id: deletionBusy; parent: deleteConfirm; caption: "Deleting" }
        }
        DeletionPage {
            id: deleted
            objectName: "Deleted"
            visible: pages.state === "Deleted"
            showsBack: false
            art: "badges/account"
            title: "Account Deleted"
            message: "Your account and everything in it have been deleted. You can keep playing as a guest."

            PillButton {
                objectName: "Deleted Close Button"
                Layout.fillWidth: true
                text: "Close"
                onClicked: deletion.OnUserAccountClosed()
            }
        }

        ChangeEmailPanel {
            id: emailPanel
            anchors.fill: parent
            accountView: view
        }
        ReferralPanel {
            id: referralPanel
            detailsButton: overview.referralButton
            ledgerButton: overview.ledgerButton
            expandingLine: overview.referralLine
        }
    }

    // Over the whole stage and above the view, whose header opens it.
    ProfileEditWindow { anchors.fill: parent; header: overview.profileHeader }
}
