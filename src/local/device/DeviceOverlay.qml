import QtQuick
import QtQuick.Layouts
import Keltrum

// What the simulated device puts over the app: its in-app browser and review sheets, the panel that F2 opens, and the
// home screen with the app in front of it.
Item {
    objectName: "Device"
    anchors.fill: parent

    DevicePanel { id: device }

    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.System

        // Each once the device is there.
        Loader {
            anchors.fill: parent
            active: device.inAppBrowser !== null
            sourceComponent: DeviceBrowserSheet {
                objectName: "In-App Browser"
                browser: device.inAppBrowser
            }
        }
        Loader {
            anchors.fill: parent
            active: device.reviewPrompt !== null
            sourceComponent: DeviceReviewSheet {
                review: device.reviewPrompt
            }
        }
        Loader {
            anchors.fill: parent
            active: device.shareSheet !== null
            sourceComponent: DeviceShareSheet {
                sheet: device.shareSheet
            }
        }
        Repeater {
            model: device.googleAccounts ? [device.googleAccounts, device.facebookAccounts] : []

            DeviceAccountChooserSheet {
                required property var modelData
                chooser: modelData
            }
        }
        Dialog {
            objectName: "Device Panel"
            visible: device.isOpen && !(device.mailbox && device.mailbox.openMail.id !== undefined)
            title: "Simulated device"
            message: "Stand-ins for the phone around the app. F2 closes this panel."

            // Room for the phone's later parts: each is a section of its own.
            Flickable {
                id: scroller
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 600)
                contentHeight: sections.implicitHeight
                interactive: contentHeight > height
                clip: interactive

                ColumnLayout {
                    id: sections
                    width: scroller.width
                    spacing: Theme.gap

                    DeviceSection {
                        title: device.mailbox && device.mailbox.unreadCount > 0
                               ? `Mailbox · ${device.mailbox.unreadCount} unread` : "Mailbox"

                        Label {
                            Layout.fillWidth: true
                            visible: !device.mailbox || device.mailbox.mails.length === 0
                            text: "No mail yet. Codes and links that the server sends to any address arrive here."
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textCaption + 2
                            font.weight: Font.Medium
                        }
                        Repeater {
                            model: device.mailbox ? device.mailbox.mails : []

                            DeviceMailRow {
                                Layout.fillWidth: true
                                onClicked: device.mailbox.Open(mail.id)
                            }
                        }
                    }
                    DeviceSection {
                        title: "Network"

                        SettingRow {
                            objectName: "Network"
                            Layout.fillWidth: true
                            text: device.isOnline ? "Online" : "Offline"
                            onClicked: device.ToggleOnline()

                            Switch { checked: device.isOnline }
                        }
                    }
                    DeviceSection {
                        title: "Home screen"

                        SettingRow {
                            objectName: "Go Home"
                            Layout.fillWidth: true
                            text: "Go home"
                            onClicked: device.GoHome()

                            Label { text: "Leave the app"; color: Theme.greenDark }
                        }
                    }
                    DeviceSection {
                        title: "Installed apps"

                        Repeater {
                            model: device.apps

                            DeviceAppRow {
                                required property int index
                                onInstallToggled: device.ToggleInstalled(index)
                                onAccountToggled: device.ToggleSignedIn(index)
                            }
                        }
                    }
                    DeviceSection {
                        title: "Simulated ads"
                        visible: adKnobs.rows.length > 0

                        AdKnobs { id: adKnobs }

                        GridLayout {
                            Layout.fillWidth: true
                            columns: 2
                            columnSpacing: Theme.gapSmall
                            rowSpacing: Theme.gapSmall

                            Repeater {
                                model: adKnobs.rows

                                AdKnobChip {
                                    required property var modelData
                                    objectName: "Ad Knob " + modelData.text
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    text: modelData.text
                                    isOn: modelData.isOn
                                    value: modelData.isSwitch ? (modelData.isOn ? "On" : "Off") : modelData.value
                                    onClicked: adKnobs.Toggle(modelData.key)
                                }
                            }
                        }
                    }
                    DeviceSection {
                        title: "Attribution service (simulated)"
                        visible: device.attribution !== null

                        SettingRow {
                            objectName: "Attribution Events"
                            Layout.fillWidth: true
                            text: "Tracked events"
                            onClicked: device.attribution.NextOutcome()

                            Label { text: device.attribution ? device.attribution.outcomeText : ""; color: Theme.greenDark }
                        }
                        Label {
                            Layout.fillWidth: true
                            text: device.attribution ? device.attribution.stateText : ""
                            color: Theme.inkSoft
                        }
                        SettingRow {
                            objectName: "Attribution Device Id"
                            Layout.fillWidth: true
                            text: "Reports a device id"
                            onClicked: device.attribution.ToggleDeviceId()

                            Switch { checked: device.attribution ? device.attribution.reportsDeviceId : false }
                        }
                    }
                    DeviceSection {
                        title: "Sign-in accounts"

                        Repeater {
                            model: device.googleAccounts ? [device.googleAccounts, device.facebookAccounts] : []

                            SettingRow {
                                required property var modelData
                                objectName: `${modelData.provider} Sign-In Fails`
                                Layout.fillWidth: true
                                text: `${modelData.provider} sign-in fails`
                                onClicked: modelData.ToggleFails()

                                Switch { checked: modelData.fails }
                            }
                        }
                    }
                    DeviceSection {
                        title: device.tray && device.tray.badge > 0
                               ? `Notifications · badge ${device.tray.badge}` : "Notifications"
                        visible: device.tray !== null

                        Label {
                            objectName: "Notification Permission State"
                            Layout.fillWidth: true
                            text: device.tray ? `Permission: ${device.tray.permissionText}` : ""
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textCaption + 2
                            font.weight: Font.Medium
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: device.tray && device.tray.entries.length === 0
                            text: "The tray is empty."
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textCaption + 2
                        }
                        Repeater {
                            model: device.tray ? device.tray.entries : []

                            DeviceTrayRow {
                                onOpened: device.tray.Tap(entry.id)
                                onRestarted: device.tray.RestartFrom(entry.id)
                            }
                        }
                        Repeater {
                            model: device.tray ? device.tray.scheduled : []

                            Label {
                                required property var modelData
                                Layout.fillWidth: true
                                text: `Scheduled for ${modelData.time}: ${modelData.title}`
                                color: Theme.inkSoft
                                font.pixelSize: Theme.textCaption + 1
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.gapSmall

                            InputField {
                                id: pushData
                                objectName: "Push Data"
                                Layout.fillWidth: true
                                placeholder: "action=openStreakWindow&mid=7"
                                onAccepted: sendPush.clicked()
                            }
                            PillButton {
                                id: sendPush
                                objectName: "Send Push"
                                Layout.preferredWidth: 120
                                kind: PillButton.Secondary
                                text: "Push"
                                interactable: pushData.text.indexOf("=") > 0
                                onClicked: if (device.SendPush(pushData.text)) pushData.text = ""
                            }
                        }
                    }
                    DeviceSection {
                        title: "Links"

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.gapSmall

                            InputField {
                                id: linkText
                                objectName: "Link Text"
                                Layout.fillWidth: true
                                placeholder: "msgcenter://open"
                                hasError: false
                                onAccepted: sendLink.clicked()
                            }
                            PillButton {
                                id: sendLink
                                objectName: "Send Link"
                                Layout.preferredWidth: 120
                                kind: PillButton.Secondary
                                text: "Open"
                                interactable: linkText.text.indexOf(":") > 0
                                onClicked: if (device.SendLink(linkText.text)) linkText.text = ""
                            }
                        }
                    }
                    DeviceSection {
                        title: "Lightning wallets"

                        Repeater {
                            model: device.wallets

                            RowLayout {
                                id: walletRow

                                required property var modelData
                                required property int index

                                Layout.fillWidth: true
                                spacing: Theme.gapSmall

                                SettingRow {
                                    objectName: `${walletRow.modelData.name} Installed`
                                    Layout.fillWidth: true
                                    text: walletRow.modelData.name
                                    onClicked: device.ToggleWalletInstalled(walletRow.index)

                                    Switch { checked: walletRow.modelData.isInstalled }
                                }
                                PillButton {
                                    objectName: `Open ${walletRow.modelData.name} Wallet`
                                    Layout.preferredWidth: 120
                                    visible: walletRow.modelData.isInstalled
                                    kind: PillButton.Secondary
                                    text: "Open"
                                    onClicked: device.OpenWallet(walletRow.index)
                                }
                            }
                        }
                    }
                    DeviceSection {
                        title: "Clipboard"
                        visible: device.clipboard !== null

                        Label {
                            objectName: "Clipboard Text"
                            Layout.fillWidth: true
                            // Only its start: it may hold a payout link, which whoever sees it could take.
                            text: !device.clipboard || device.clipboard.text === "" ? "Empty"
                                  : device.clipboard.text.length <= 12 ? device.clipboard.text
                                  : `${device.clipboard.text.substring(0, 10)}… (${device.clipboard.text.length} characters)`
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textCaption + 2
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                        }
                        SettingRow {
                            objectName: "Clipboard Refuses"
                            Layout.fillWidth: true
                            text: "Refuses every copy"
                            onClicked: device.clipboard.ToggleRefuses()

                            Switch { checked: device.clipboard ? device.clipboard.refuses : false }
                        }
                    }
                }
            }
            PillButton {
                objectName: "Close Device Panel"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                text: "Close"
                onClicked: device.Close()
            }
        }
        DeviceMailView {
            mailbox: device.mailbox
            visible: device.isOpen && hasMail
        }
        DeviceHomeScreen {
            objectName: "Home Screen"
            visible: device.isHome
            apps: device.apps
            wallets: device.wallets
            frontApp: device.frontApp
            frontWallet: device.frontWallet
            badge: device.tray ? device.tray.badge : 0
            tray: device.tray
            browser: device.browser
            onOpenWallet: (index) => device.OpenWallet(index)
            onBack: device.ComeBack()
            onGoHome: device.GoHome()
        }
        DeviceNotificationQuestion {
            tray: device.tray
        }
        DeviceNotice {
            // A tap opens the mail in the mailbox.
            readonly property var mail: device.mailbox ? device.mailbox.notice : ({})
            cardName: "Mail Notice"
            shows: mail.id !== undefined
            source: "Mail · simulated phone"
            title: mail.subject ?? ""
            iconName: "icons/mail"
            iconColor: Theme.green
            iconRadius: 22
            iconSize: 26
            onTapped: if (device.mailbox) device.mailbox.OpenNotice()
        }
        DeviceNotice {
            // A tap opens the app from the notification.
            readonly property var entry: device.tray ? device.tray.notice : ({})
            cardName: "Notification Notice"
            shows: entry.id !== undefined
            source: "Keltrum Solitaire · simulated phone"
            title: entry.title ?? ""
            body: entry.text ?? ""
            iconName: "logo"
            onTapped: if (device.tray) device.tray.Tap(entry.id)
        }
    }
}
