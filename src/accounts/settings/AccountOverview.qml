import QtQuick
import QtQuick.Layouts
import Keltrum

// The first page of the account view: who is signed in and the points, the sign-in methods, sound, help, terms and
// the account details, sign-out, and the QA tools where the build has them.
Item {
    id: page

    property real slide: 0
    readonly property alias profileHeader: profileHeader
    readonly property alias profileCard: profileCard
    readonly property alias emailLabel: email
    readonly property alias pointsLabel: points
    readonly property alias changeEmailButton: changeEmail
    readonly property alias signInCard: signInCard
    readonly property alias providersCard: providersCard
    readonly property alias googleRow: google
    readonly property alias facebookRow: facebook
    readonly property alias signOutButton: signOut
    readonly property alias referralButton: referral
    readonly property alias ledgerButton: ledger
    readonly property alias referralLine: referralLine

    signal backPressed()
    signal detailsPressed()
    signal signInPressed()
    signal signOutPressed()
    signal helpPressed()
    signal termsPressed()
    signal promoCodePressed()
    signal referralPressed()
    signal ledgerPressed()

    transform: Translate { x: page.slide }

    ViewHeader {
        id: header
        objectName: "Account Header"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        title: "Account"
        onBackPressed: page.backPressed()
    }

    Flickable {
        id: scroller
        objectName: "Account Scroll"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: Theme.gapSmall }
        contentHeight: column.height + Theme.gapLarge
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: Theme.gap
            width: scroller.width - 2 * Theme.gap
            spacing: Theme.gap

            ProfileHeader {
                id: profileHeader
                objectName: "Profile Header"
                Layout.fillWidth: true
            }

            AccountCard {
                id: profileCard
                objectName: "Account Card"
                Layout.fillWidth: true

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    spacing: Theme.gapSmall

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Label {
                            Layout.fillWidth: true
                            text: "Account"
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textCaption
                        }
                        Label {
                            id: email
                            objectName: "Account Email"
                            Layout.fillWidth: true
                            font.pixelSize: Theme.textBody
                            wrapMode: Text.NoWrap
                            elide: Text.ElideMiddle
                        }
                    }
                    IconButton {
                        id: changeEmail
                        objectName: "Change Email Button"
                        icon: "pencil"
                        color: Theme.green
                    }
                }
                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 2; color: Theme.paperShade }
                RowLayout {
                    Layout.leftMargin: 4
                    spacing: 6

                    Art { Layout.preferredWidth: 28; Layout.preferredHeight: 28; name: "dashboard/coin" }
                    Label {
                        id: points
                        objectName: "Account Points"
                        color: Theme.goldDark
                        font.pixelSize: Theme.textBody
                        wrapMode: Text.NoWrap
                    }
                }
            }

            AccountCard {
                id: signInCard
                objectName: "Account Sign In Card"
                Layout.fillWidth: true

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    CardCaption {
                        Layout.fillWidth: true
                        title: "Save your points"
                        detail: "Sign in to keep them safe and to cash out."
                    }
                    PillButton {
                        objectName: "Account Sign In Button"
                        Layout.preferredWidth: 130
                        kind: PillButton.Gold
                        text: "Sign in"
                        onClicked: page.signInPressed()
                    }
                }
            }

            AccountCard {
                id: providersCard
                objectName: "Providers Card"
                Layout.fillWidth: true
                title: "Sign-in methods"

                ProviderRow { id: google; objectName: "Google Row"; Layout.fillWidth: true; name: "Google"; icon: "globe" }
                ProviderRow { id: facebook; objectName: "Facebook Row"; Layout.fillWidth: true; name: "Facebook"; icon: "people" }
            }

            SoundSettings { Layout.fillWidth: true }

            AccountCard {
                Layout.fillWidth: true
                title: "Rewards"

                SettingRow {
                    id: referral
                    objectName: "Referral Button"
                    Layout.fillWidth: true
                    onClicked: page.referralPressed()

                    ReferralButtonText { referralButtonText: referral }
                    RowChevron {}
                }
                // Comes and goes with the referral row, which guests and switched-off referrals do not see.
                Item { id: referralLine; objectName: "Referral Line"; Layout.fillWidth: true }
                SettingRow {
                    id: ledger
                    objectName: "Points History Button"
                    Layout.fillWidth: true
                    text: "Points history"
                    onClicked: page.ledgerPressed()

                    RowChevron {}
                }
                SettingRow {
                    objectName: "Promo Code Button"
                    Layout.fillWidth: true
                    text: "Redeem a code"
                    onClicked: page.promoCodePressed()

                    RowChevron {}
                }
            }

            AccountCard {
                Layout.fillWidth: true
                title: "More"

                SettingRow {
                    objectName: "Account Details Button"
                    Layout.fillWidth: true
                    text: "Account details"
                    onClicked: page.detailsPressed()

                    RowChevron {}
                }
                SettingRow {
                    objectName: "Account Help Button"
                    Layout.fillWidth: true
                    text: "Help"
                    onClicked: page.helpPressed()

                    RowChevron {}
                }
                SettingRow {
                    objectName: "Account Terms Button"
                    Layout.fillWidth: true
                    text: "Terms & Privacy"
                    onClicked: page.termsPressed()

                    RowChevron {}
                }
            }

            PillButton {
                id: signOut
                objectName: "Sign Out Button"
                Layout.fillWidth: true
                kind: PillButton.Secondary
                text: "Sign out"
                onClicked: page.signOutPressed()
            }

            QaPanel { Layout.fillWidth: true }
        }
    }
}
