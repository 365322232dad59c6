import QtQuick
import QtQuick.Layouts
import Keltrum

// The app that the simulated device has in front while the player is away: the device's browser with its page, a
// Lightning wallet, or one of the maker's other apps, which only says that it runs.
Rectangle {
    id: screen

    property string app
    property SimulatedBrowser browser
    property WalletApp wallet
    signal backToApp()
    signal goHome()

    readonly property bool isBrowser: app === "Browser"
    readonly property bool isWallet: wallet !== null

    color: Theme.night

    InputBlocker {}

    // The browser: its bar, then the page.
    ColumnLayout {
        anchors.fill: parent
        visible: screen.isBrowser
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 76
            color: Theme.feltDark

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: Theme.gapSmall

                IconButton {
                    objectName: "Device Browser Back"
                    icon: "back"
                    interactable: screen.browser.canGoBack
                    onClicked: screen.browser.Back()
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    radius: 20
                    color: Theme.glass

                    Label {
                        objectName: "Device Browser Address"
                        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                        verticalAlignment: Text.AlignVCenter
                        text: screen.browser.address.replace(/^https?:\/\//, "")
                        color: Theme.light
                        font.pixelSize: Theme.textCaption
                        wrapMode: Text.NoWrap
                        elide: Text.ElideMiddle
                    }
                }
            }
        }
        DevicePageView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            browser: screen.browser
        }
    }

    DeviceWalletScreen {
        anchors { fill: parent; bottomMargin: 72 }
        visible: screen.isWallet
        wallet: screen.wallet
        onBackToApp: screen.backToApp()
    }

    // Another app of the maker.
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gapLarge
        visible: !screen.isBrowser && !screen.isWallet
        spacing: Theme.gap

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 132
            height: 132
            radius: Theme.radiusLarge
            color: Theme.glass

            Label {
                anchors.centerIn: parent
                text: screen.app.split(" ").pop().charAt(0)
                color: Theme.light
                font.pixelSize: Theme.textDisplay * 1.4
            }
        }
        Label {
            objectName: "Front App"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: screen.app
            color: Theme.light
            font.pixelSize: Theme.textTitle
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Running on the simulated device"
            color: Theme.lightSoft
            font.pixelSize: Theme.textCaption
        }
    }

    // The system's own bar, below every app.
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 72
        color: Theme.shade

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap

            PillButton {
                objectName: "Back To App"
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                text: "Back to Keltrum Solitaire"
                onClicked: screen.backToApp()
            }
            PillButton {
                objectName: "Device Home"
                Layout.preferredWidth: 110
                Layout.preferredHeight: 52
                kind: PillButton.Secondary
                text: "Home"
                onClicked: screen.goHome()
            }
        }
    }
}
