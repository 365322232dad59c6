import QtQuick
import Keltrum

// A rounded text field with an optional label above it and an optional icon before the text, a green ring while it
// has the focus, a red one while it shows an error, and a hint while it is empty. Enter raises `accepted`, Tab moves to
// `next` (or along the focus chain), and `masked` hides what is typed. What is typed stays plain text.
FocusScope {
    id: field

    property alias text: input.text
    property alias label: caption.text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    // Shown in front of the text, and not part of it, such as "@".
    property string prefix
    property bool masked
    property bool hasError: false
    // A white picture from assets/art/icons before the text; empty for none.
    property string icon
    property bool interactable: true
    readonly property bool editing: input.activeFocus
    property Item next
    readonly property alias input: input

    signal accepted()

    implicitWidth: 320
    implicitHeight: (caption.text ? caption.height + Theme.gapSmall / 2 : 0) + box.height
    activeFocusOnTab: true
    opacity: interactable ? 1 : Theme.disabledOpacity

    Label {
        id: caption
        width: parent.width
        visible: text !== ""
        color: Theme.inkSoft
        font.pixelSize: Theme.textCaption + 2
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Rectangle {
        id: box
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.touchTarget + 4
        radius: Theme.radius
        color: Theme.light
        border {
            width: field.editing ? 3 : 2
            color: field.editing ? Theme.green : field.hasError ? Theme.red : Theme.paperEdge
        }

        Behavior on border.color { ColorAnimation { duration: Theme.quick } }

        // A press beside the text, on the prefix or the padding, still puts the cursor in the field.
        MouseArea {
            anchors.fill: parent
            enabled: field.interactable
            onPressed: mouse => {
                input.forceActiveFocus()
                mouse.accepted = false
            }
        }
        Rectangle {
            id: badge
            x: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            width: field.icon ? 34 : 0
            height: 34
            radius: width / 2
            color: field.editing ? Theme.green : Theme.inkSoft
            visible: field.icon !== ""

            Art {
                anchors.centerIn: parent
                width: 20
                height: 20
                name: field.icon ? `icons/${field.icon}` : ""
            }
        }
        Label {
            id: prefixLabel
            anchors {
                left: badge.visible ? badge.right : parent.left
                leftMargin: badge.visible ? Theme.gapSmall : Theme.gap
                verticalCenter: parent.verticalCenter
            }
            text: field.prefix
            visible: text !== ""
            color: Theme.inkSoft
            wrapMode: Text.NoWrap
        }
        TextInput {
            id: input
            objectName: field.objectName ? `${field.objectName} Input` : ""
            anchors {
                left: prefixLabel.visible ? prefixLabel.right : badge.visible ? badge.right : parent.left
                leftMargin: prefixLabel.visible ? 2 : badge.visible ? Theme.gapSmall : Theme.gap
                right: parent.right
                rightMargin: Theme.gap
                verticalCenter: parent.verticalCenter
            }
            focus: true
            enabled: field.interactable
            clip: true
            color: Theme.ink
            selectionColor: Theme.green
            selectedTextColor: Theme.light
            selectByMouse: true
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textBody
            font.weight: Font.Bold
            echoMode: field.masked ? TextInput.Password : TextInput.Normal
            passwordCharacter: "\u2022"
            passwordMaskDelay: 0
            KeyNavigation.tab: field.next
            onAccepted: field.accepted()
        }
        Label {
            id: hint
            anchors { fill: input }
            visible: input.text === "" && input.preeditText === ""
            color: Theme.inkSoft
            opacity: 0.6
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }
}
