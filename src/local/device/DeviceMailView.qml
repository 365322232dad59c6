import QtQuick
import QtQuick.Layouts
import Keltrum

// A mail that is open on the simulated phone: its words, the code that it carries in large digits with a way to copy
// it, and its link, which opens in the phone's browser.
Dialog {
    id: view

    property DeviceMailbox mailbox
    readonly property var mail: mailbox ? mailbox.openMail : ({})
    readonly property bool hasMail: mail.id !== undefined

    objectName: "Mail View"
    title: hasMail ? mail.subject : ""

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: view.hasMail ? `From Zorvo to ${view.mail.to} at ${view.mail.time}` : ""
        color: Theme.inkSoft
        font.pixelSize: Theme.textCaption
        font.weight: Font.Medium
    }
    Label {
        objectName: "Mail Text"
        Layout.fillWidth: true
        text: view.hasMail ? view.mail.text : ""
        font.pixelSize: Theme.textCaption + 3
        font.weight: Font.Medium
        lineHeight: 1.15
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 84
        visible: view.hasMail && view.mail.code !== ""
        radius: Theme.radius
        color: Theme.greenPale
        border.color: Theme.green
        border.width: 2

        Label {
            objectName: "Mail Code"
            anchors.centerIn: parent
            text: view.hasMail ? view.mail.code : ""
            color: Theme.greenDark
            font.pixelSize: 44
            font.letterSpacing: 10
            // The spacing follows each digit; as much before the first keeps the code in the middle.
            leftPadding: font.letterSpacing
        }
    }
    PillButton {
        objectName: "Copy Code"
        Layout.fillWidth: true
        visible: view.hasMail && view.mail.code !== ""
        icon: "copy"
        text: copied.running ? "Copied" : "Copy code"
        onClicked: {
            view.mailbox.CopyCode()
            copied.restart()
        }

        Timer { id: copied; interval: 1600 }
    }
    PillButton {
        objectName: "Open Link"
        Layout.fillWidth: true
        visible: view.hasMail && view.mail.link !== ""
        text: "Open the link"
        onClicked: view.mailbox.FollowLink()
    }
    PillButton {
        objectName: "Back To Mailbox"
        Layout.fillWidth: true
        kind: PillButton.Secondary
        text: "Back to the mailbox"
        onClicked: view.mailbox.CloseMail()
    }
}
