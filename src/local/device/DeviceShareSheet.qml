import QtQuick
import QtQuick.Layouts
import Keltrum

// The simulated device's share sheet: what is being shared, the apps to send it to, and a cancel.
Dialog {
    id: shareSheet

    property var sheet

    objectName: "Share Sheet"
    visible: sheet !== null && sheet.isOpen
    title: sheet ? sheet.title : ""
    message: "Share with"

    Label {
        objectName: "Share Sheet Text"
        Layout.fillWidth: true
        text: shareSheet.sheet ? shareSheet.sheet.text : ""
        color: Theme.inkSoft
        font.pixelSize: Theme.textCaption + 2
        wrapMode: Text.Wrap

        Rectangle { z: -1; anchors.fill: parent; anchors.margins: -8; radius: Theme.radius; color: Theme.paperShade }
    }
    GridLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        columns: 2
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        Repeater {
            model: shareSheet.sheet ? shareSheet.sheet.targets : []

            PillButton {
                required property string modelData
                objectName: `Share To ${modelData}`
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: PillButton.Secondary
                text: modelData
                onClicked: shareSheet.sheet.ShareTo(modelData)
            }
        }
    }
    PillButton {
        objectName: "Cancel Share"
        Layout.fillWidth: true
        text: "Cancel"
        onClicked: shareSheet.sheet.Cancel()
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "Simulated phone"
        color: Theme.inkSoft
        font.pixelSize: Theme.textCaption
    }
}
