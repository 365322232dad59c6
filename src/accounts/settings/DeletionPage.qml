import QtQuick
import QtQuick.Layouts
import Keltrum

// One panel of the account deletion: a card with its picture, title and text, then its children.
Item {
    id: page

    property real slide: 0
    property bool showsBack: true
    property alias art: sheet.art
    property alias title: sheet.title
    property alias message: sheet.message
    default property alias content: sheet.content

    signal backPressed()

    anchors.fill: parent
    transform: Translate { x: page.slide }

    ViewHeader {
        id: header
        objectName: page.objectName ? page.objectName + " Header" : ""
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        title: "Delete Account"
        backButton.visible: page.showsBack
        onBackPressed: page.backPressed()
    }
    Sheet {
        id: sheet
        anchors { horizontalCenter: parent.horizontalCenter; top: header.bottom; topMargin: art ? 100 : Theme.gapLarge }
        width: Math.min(Theme.sheetWidth, parent.width - 2 * Theme.gap)
        art: "badges/delete"
    }
}
