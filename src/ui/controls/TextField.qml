import QtQuick
import Keltrum

// A rounded field for one line of typed text, with a ring while it has the focus. Enter accepts it, Tab moves on to
// the next field, and a password shows only dots.
FocusScope {
    id: field

    property alias text: input.text
    property alias placeholder: hint.text
    property bool password: false
    property bool hasError: false
    property alias inputMethodHints: input.inputMethodHints
    property alias maximumLength: input.maximumLength
    // A white picture from assets/art/icons before the text; empty for none.
    property string icon
    readonly property bool editing: input.activeFocus

    signal accepted()

    implicitWidth: 320
    implicitHeight: Theme.touchTarget + 4
    activeFocusOnTab: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.light
        border.width: field.editing ? 3 : 2
        border.color: field.editing ? Theme.green : field.hasError ? Theme.red : Theme.paperEdge

        Behavior on border.color { ColorAnimation { duration: Theme.quick } }
    }
    // A press anywhere on the field, beside the text too, starts typing.
    MouseArea {
        anchors.fill: parent
        onPressed: input.forceActiveFocus()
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
    TextInput {
        id: input
        objectName: field.objectName ? field.objectName + " Input" : ""
        anchors { fill: parent; leftMargin: badge.visible ? badge.x + badge.width + Theme.gapSmall : Theme.gap; rightMargin: Theme.gap }
        verticalAlignment: TextInput.AlignVCenter
        focus: true
        clip: true
        color: Theme.ink
        selectionColor: Theme.greenPale
        selectedTextColor: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textBody
        font.weight: Font.Bold
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        passwordMaskDelay: 0
        selectByMouse: true
        onAccepted: field.accepted()
    }
    Label {
        id: hint
        anchors { fill: input }
        verticalAlignment: Text.AlignVCenter
        color: Theme.inkSoft
        opacity: 0.7
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        visible: input.text === "" && !input.preeditText
    }
}
