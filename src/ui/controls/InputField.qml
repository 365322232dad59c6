import QtQuick
import Keltrum

// A rounded field for a line of text in the app's font, with a green ring while it has the focus. A password field
// masks what is typed. Enter gives `accepted`; Tab moves on to the next field.
FocusScope {
    id: field

    property alias text: input.text
    property string placeholder
    property bool isPassword: false
    property bool interactable: true
    property alias inputMethodHints: input.inputMethodHints
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    signal accepted()

    implicitWidth: 320
    implicitHeight: Theme.touchTarget + 4
    activeFocusOnTab: true
    opacity: interactable ? 1 : Theme.disabledOpacity

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.light
        border.width: input.activeFocus ? 3 : 2
        border.color: input.activeFocus ? Theme.green : Theme.paperEdge

        Behavior on border.color { ColorAnimation { duration: Theme.quick } }
    }
    // A tap anywhere on the field, its margins too, puts the caret in it.
    MouseArea {
        anchors.fill: parent
        enabled: field.interactable
        onPressed: mouse => {
            input.forceActiveFocus()
            mouse.accepted = false
        }
    }
    TextInput {
        id: input
        objectName: field.objectName ? `${field.objectName} Input` : ""
        anchors { fill: parent; leftMargin: Theme.gap + 2; rightMargin: Theme.gap + 2 }
        verticalAlignment: TextInput.AlignVCenter
        focus: true
        enabled: field.interactable
        clip: true
        color: Theme.ink
        selectionColor: Theme.green
        selectedTextColor: Theme.light
        selectByMouse: true
        echoMode: field.isPassword ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textBody
        font.weight: Font.Bold
        onAccepted: field.accepted()
    }
    Label {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text === "" && input.preeditText === ""
        text: field.placeholder
        color: Theme.inkSoft
        opacity: 0.8
        font.weight: Font.Medium
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
