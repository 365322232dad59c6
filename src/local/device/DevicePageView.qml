import QtQuick
import QtQuick.Layouts
import Keltrum

// The page of one of the simulated device's browsers: the page itself, a spinner while it loads, or why it cannot.
Rectangle {
    id: view

    property SimulatedBrowser browser

    color: Theme.paper
    clip: true

    Flickable {
        id: scroller
        anchors.fill: parent
        visible: view.browser.html !== ""
        contentHeight: page.height + 2 * Theme.gap
        boundsBehavior: Flickable.StopAtBounds

        // The page's own markup: a browser shows what the page says, links and all. It runs no script.
        Text {
            id: page
            objectName: "Browser Page"
            x: Theme.gap
            y: Theme.gap
            width: scroller.width - 2 * Theme.gap
            text: view.browser.html
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: Theme.ink
            linkColor: Theme.greenDark
            font.family: Theme.fontFamily
            font.pixelSize: 17
            onLinkActivated: link => view.browser.Follow(link)
            onTextChanged: scroller.contentY = 0
        }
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
