import QtQuick
import QtQuick.Layouts
import Keltrum

// The in-app browser of the simulated device: a sheet over the app with its own top bar, the page's title and a
// close button, and back and forward buttons unless the app hid them.
Item {
    id: sheet

    property DeviceWebBrowser browser

    anchors.fill: parent
    visible: browser !== null && browser.isOpen
    onVisibleChanged: if (visible) slideIn.restart()

    Rectangle {
        id: scrim
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {}
    }
    Item {
        id: panel
        anchors { fill: parent; topMargin: Theme.gapLarge }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.felt
        }
        // The top bar, square below its rounded corners.
        Item {
            id: bar
            width: parent.width
            height: 88

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: 6 }
                spacing: Theme.gapSmall

                IconButton {
                    objectName: "Close Browser"
                    icon: "close"
                    onClicked: sheet.browser.Close()
                }
                IconButton {
                    objectName: "Browser Back"
                    visible: sheet.browser.showsHistoryButtons
                    icon: "back"
                    interactable: sheet.browser.canGoBack
                    onClicked: sheet.browser.Back()
                }
                IconButton {
                    objectName: "Browser Forward"
                    visible: sheet.browser.showsHistoryButtons
                    icon: "chevron"
                    interactable: sheet.browser.canGoForward
                    onClicked: sheet.browser.Forward()
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.rightMargin: Theme.touchTarget + Theme.gapSmall
                    spacing: 0

                    Label {
                        objectName: "Browser Title"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: sheet.browser.barTitle
                        color: Theme.light
                        font.pixelSize: Theme.textLarge
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: "Simulated browser · " + sheet.browser.address.replace(/^https?:\/\//, "")
                        color: Theme.lightSoft
                        font.pixelSize: Theme.textCaption
                        wrapMode: Text.NoWrap
                        elide: Text.ElideMiddle
                    }
                }
            }
        }
        DeviceWebPageView {
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
            browser: sheet.browser
        }
    }

    readonly property Animation slideIn: ParallelAnimation {
        NumberAnimation { target: scrim; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
        NumberAnimation {
            target: panel; property: "anchors.topMargin"; from: sheet.height; to: Theme.gapLarge
            duration: Theme.smooth; easing.type: Easing.OutCubic
        }
    }
}
