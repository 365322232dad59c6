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
            frontApp: device.frontApp
            browser: device.browser
            onBack: device.ComeBack()
            onGoHome: device.GoHome()
        }
        DeviceMailNotice {
            mailbox: device.mailbox
        }
    }
}
