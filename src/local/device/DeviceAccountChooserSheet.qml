import QtQuick
import QtQuick.Layouts
import Keltrum

// A sign-in provider's account chooser on the simulated phone: the provider's accounts on it, a form to add one, and
// a way back to the app without signing in.
Dialog {
    id: sheet

    property var chooser
    property bool adding: false

    objectName: chooser.provider + " Account Chooser"
    visible: chooser.isOpen
    title: "Choose an account"
    message: "to continue to Keltrum Solitaire"
    onVisibleChanged: {
        adding = chooser.accounts.length === 0
        nameField.text = ""
        emailField.text = ""
        refusal.text = ""
    }

    Label {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: -Theme.gap
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        topPadding: 4
        bottomPadding: 4
        text: `Simulated ${sheet.chooser.provider} sign-in`
        color: Theme.light
        font.pixelSize: Theme.textCaption

        Rectangle { z: -1; anchors.fill: parent; radius: height / 2; color: Theme.inkSoft }
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        visible: sheet.chooser.accounts.length === 0
        text: `No ${sheet.chooser.provider} accounts on this phone yet. Add one to continue.`
        color: Theme.inkSoft
        font.pixelSize: Theme.textCaption + 2
    }
    Repeater {
        model: sheet.chooser.accounts

        AbstractButton {
            id: row

            required property int index
            required property var modelData

            objectName: `Chooser Account ${modelData.email || modelData.name}`
            Layout.fillWidth: true
            implicitHeight: 64
            onClicked: sheet.chooser.Pick(index)

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: row.pressed ? Theme.paperEdge : Theme.paperShade
            }
            Rectangle {
                id: initial
                x: Theme.gapSmall + 2
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                radius: width / 2
                color: [Theme.green, Theme.boost, Theme.partyPower, Theme.goldDark][row.index % 4]

                Label {
                    anchors.centerIn: parent
                    text: row.modelData.name.charAt(0).toUpperCase()
                    color: Theme.light
                }
            }
            Column {
                anchors { left: initial.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

                Label {
                    width: parent.width
                    text: row.modelData.name
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
                Label {
                    width: parent.width
                    text: row.modelData.email || "No email shared"
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textCaption
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
        }
    }
    PillButton {
        objectName: "Chooser Add Account"
        Layout.fillWidth: true
        kind: PillButton.Secondary
        text: "Use another account"
        visible: !sheet.adding
        onClicked: sheet.adding = true
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall
        visible: sheet.adding

        InputField {
            id: nameField
            objectName: "Chooser Name"
            Layout.fillWidth: true
            placeholder: "Name"
            KeyNavigation.tab: emailField
            onAccepted: emailField.forceActiveFocus()
        }
        InputField {
            id: emailField
            objectName: "Chooser Email"
            Layout.fillWidth: true
            placeholder: sheet.chooser.needsEmail ? "Email" : "Email (optional)"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onAccepted: add.clicked()
        }
        Label {
            id: refusal
            Layout.fillWidth: true
            visible: text !== ""
            color: Theme.redDark
            font.pixelSize: Theme.textCaption + 2
        }
        PillButton {
            id: add
            objectName: "Chooser Continue"
            Layout.fillWidth: true
            text: "Add and continue"
            onClicked: refusal.text = sheet.chooser.AddAndPick(nameField.text, emailField.text)
        }
    }
    PillButton {
        objectName: "Chooser Cancel"
        Layout.fillWidth: true
        kind: PillButton.Secondary
        text: "Cancel"
        onClicked: sheet.chooser.Cancel()
    }
}
