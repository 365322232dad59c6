import QtQuick
import QtQuick.Layouts
import Keltrum

// The simulated phone's home screen, over the app while the player is away from it. The app's icon brings it back.
Rectangle {
    id: home

    property var apps: []
    // The app in front of the home screen; empty when none is.
    property string frontApp
    property SimulatedBrowser browser
    property var wallets: []
    property WalletApp frontWallet
    // The number on the app's icon; 0 for none.
    property int badge
    property NotificationTray tray
    signal back()
    signal openWallet(int index)
    signal goHome()

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 1; color: Theme.feltDark }
    }

    InputBlocker {}

    // The app is paused behind the home screen, and its notifications still appear at their time.
    Timer {
        interval: 500
        repeat: true
        running: home.visible && home.tray !== null
        onTriggered: home.tray.DeliverDue()
    }

    Label {
        anchors { top: parent.top; topMargin: Theme.gapLarge * 2; horizontalCenter: parent.horizontalCenter }
        text: "Home screen"
        color: Theme.light
        font.pixelSize: Theme.textTitle
    }
    Label {
        anchors { top: parent.top; topMargin: Theme.gapLarge * 2 + 44; horizontalCenter: parent.horizontalCenter }
        text: "Simulated device"
        color: Theme.lightSoft
        font.pixelSize: Theme.textCaption
    }

    Label {
        anchors { bottom: parent.bottom; bottomMargin: Theme.gapLarge * 2; horizontalCenter: parent.horizontalCenter }
        text: "Tap Keltrum Solitaire to go back to the app"
        color: Theme.lightSoft
        font.pixelSize: Theme.textCaption
    }
    Flow {
        anchors.centerIn: parent
        width: 3 * 140 + 2 * spacing
        spacing: Theme.gap

        AbstractButton {
            objectName: "Open Keltrum Solitaire"
            width: 140
            height: 150
            text: "Keltrum Solitaire"
            onClicked: home.back()

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                radius: Theme.radiusLarge
                color: Theme.felt
                scale: parent.pressed ? 0.92 : 1

                Behavior on scale { NumberAnimation { duration: Theme.quick } }

                Art { anchors.centerIn: parent; width: 80; height: 80; name: "logo" }

                Rectangle {
                    objectName: "App Badge"
                    anchors { right: parent.right; top: parent.top; margins: -6 }
                    width: 30
                    height: 30
                    radius: 15
                    visible: home.badge > 0
                    color: Theme.red

                    Label {
                        anchors.centerIn: parent
                        text: home.badge
                        color: Theme.light
                        font.pixelSize: Theme.textCaption
                        font.weight: Font.Bold
                    }
                }
            }
            Label {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                text: parent.text
                color: Theme.light
                font.pixelSize: Theme.textCaption
            }
        }
        Repeater {
            model: home.apps

            Item {
                id: icon

                required property var modelData

                width: 140
                height: 150
                visible: modelData.isInstalled

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96
                    height: 96
                    radius: Theme.radiusLarge
                    color: Theme.glass

                    Label {
                        anchors.centerIn: parent
                        text: icon.modelData.name.split(" ").pop().charAt(0)
                        color: Theme.light
                        font.pixelSize: Theme.textDisplay
                    }
                }
                Label {
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    text: icon.modelData.name
                    color: Theme.lightSoft
                    font.pixelSize: Theme.textCaption
                }
            }
        }
        Repeater {
            model: home.wallets

            AbstractButton {
                id: walletIcon

                required property var modelData
                required property int index

                objectName: `Open ${modelData.name}`
                width: 140
                height: 150
                visible: modelData.isInstalled
                text: modelData.name
                onClicked: home.openWallet(index)

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96
                    height: 96
                    radius: Theme.radiusLarge
                    color: Theme.gold
                    scale: walletIcon.pressed ? 0.92 : 1

                    Behavior on scale { NumberAnimation { duration: Theme.quick } }

                    Label {
                        anchors.centerIn: parent
                        text: walletIcon.modelData.name.charAt(0)
                        color: Theme.ink
                        font.pixelSize: Theme.textDisplay
                    }
                }
                Label {
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    text: walletIcon.text
                    color: Theme.lightSoft
                    font.pixelSize: Theme.textCaption
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: home.frontApp !== "" && home.browser !== null
        sourceComponent: DeviceAppScreen {
            app: home.frontApp
            browser: home.browser
            wallet: home.frontWallet
            onBackToApp: home.back()
            onGoHome: home.goHome()
        }
    }
}
