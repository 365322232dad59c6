import QtQuick
import QtQuick.Layouts
import Keltrum

// A sister app on the device panel: installed or not and, while it is, the account it is signed into.
ColumnLayout {
    id: row

    required property var modelData
    readonly property var app: modelData
    signal installToggled()
    signal accountToggled()

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    SettingRow {
        objectName: `${row.app.name} Installed`
        Layout.fillWidth: true
        text: row.app.name
        onClicked: row.installToggled()

        Switch { checked: row.app.isInstalled }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.gap + 4
        visible: row.app.isInstalled
        spacing: Theme.gap

        Label {
            objectName: `${row.app.name} Account`
            Layout.fillWidth: true
            text: row.app.accountText
            color: Theme.inkSoft
            font.pixelSize: Theme.textCaption
            elide: Text.ElideMiddle
            maximumLineCount: 2
        }
        PillButton {
            objectName: `${row.app.name} Sign In`
            Layout.preferredWidth: 150
            kind: PillButton.Secondary
            text: row.app.isSignedIn ? "Sign out" : "Sign in"
            interactable: row.app.canChangeAccount
            onClicked: row.accountToggled()
        }
    }
}
