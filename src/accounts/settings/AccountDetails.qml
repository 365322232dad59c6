import QtQuick
import QtQuick.Layouts
import Keltrum

// The account details page: the account's id, address and points, the app's version, and the way into deletion.
Item {
    id: page

    property real slide: 0
    readonly property alias emailLabel: email.label
    readonly property alias pointsLabel: points.label
    readonly property alias deleteButton: deleteAccount

    signal backPressed()
    signal deletePressed()

    transform: Translate { x: page.slide }

    ViewHeader {
        id: header
        objectName: "Details Header"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        title: "Account Details"
        onBackPressed: page.backPressed()
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: Theme.gap }
        spacing: Theme.gap

        AccountCard {
            Layout.fillWidth: true

            DetailLine { id: uid; caption: "Account ID"; label.objectName: "Account Uid" }
            DetailLine { id: email; caption: "Email"; label.objectName: "Details Email" }
            DetailLine { id: points; caption: "Points"; label.objectName: "Details Points" }

            DetailLine { id: version; caption: "App"; label.objectName: "App Version" }

            AccountUidDisplay { accountUidLabel: uid.label }
            GameVersionDisplay { versionText: version.label }
        }

        PillButton {
            id: deleteAccount
            objectName: "Delete Account Button"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
            kind: PillButton.Danger
            icon: "trash"
            text: "Delete account"
            onClicked: page.deletePressed()
        }
    }
}
