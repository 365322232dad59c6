import QtQuick
import Keltrum

// A rounded text field with its label above it, if any, a green ring while it has the focus and a hint while it is
// empty. Enter raises `accepted`, Tab moves to `next`, and a masked or password field hides what is typed. What is
// typed stays plain text.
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
    property bool isPassword: false
    property bool interactable: true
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
        border { width: input.activeFocus ? 3 : 2; color: input.activeFocus ? Theme.green : Theme.paperEdge }

        Behavior on border.color { ColorAnimation { duration: Theme.quick } }

        Label {
            id: prefixLabel
            anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            text: field.prefix
            visible: text !== ""
            color: Theme.inkSoft
            wrapMode: Text.NoWrap
        }
        TextInput {
            id: input
            objectName: field.objectName ? `${field.objectName} Input` : ""
            anchors {
                left: prefixLabel.visible ? prefixLabel.right : parent.left
                leftMargin: prefixLabel.visible ? 2 : Theme.gap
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
            echoMode: field.masked || field.isPassword ? TextInput.Password : TextInput.Normal
            passwordCharacter: "\u2022"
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
        // A press beside the text, on the prefix or the padding, still puts the cursor in the field.
        MouseArea {
            anchors.fill: parent
            z: -1
            enabled: field.interactable
            onPressed: input.forceActiveFocus()
        }
    }
}
