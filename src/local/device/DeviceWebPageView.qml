import QtQuick
import QtQuick.Layouts
import Keltrum

// The page of the simulated device's in-app browser: the real page in the engine's web view, which lies over this
// item, a spinner while it loads, or why it cannot be shown.
Rectangle {
    id: view

    property DeviceWebBrowser browser

    color: Theme.paper
    clip: true

    // The web view draws over the app, as a phone's does, so it is there only while the page can be seen.
    Item {
        objectName: "Browser Page"
        anchors.fill: parent
        visible: view.browser.problem === ""

        DeviceWebPage { browser: view.browser }
    }
    Spinner {
        anchors.centerIn: parent
        color: Theme.green
        visible: view.browser.isLoading
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gapLarge }
        visible: view.browser.problem !== ""
        spacing: Theme.gap

        Label {
            objectName: "Browser Problem"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: view.browser.problem
            color: Theme.inkSoft
        }
        PillButton {
            Layout.alignment: Qt.AlignHCenter
            visible: view.browser.canRetry
            text: "Try again"
            onClicked: view.browser.Retry()
        }
    }
}
