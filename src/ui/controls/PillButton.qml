import QtQuick
import Keltrum

// The app's text button: a raised face that sinks when pressed.
AbstractButton {
    id: button

    enum Kind { Primary, Secondary, Gold, Danger }

    property int kind: PillButton.Primary
    readonly property var colors: [
        { face: Theme.green, edge: Theme.greenDark, text: Theme.light },
        { face: Theme.paperShade, edge: Theme.paperEdge, text: Theme.ink },
        { face: Theme.gold, edge: Theme.goldDark, text: Theme.ink },
        { face: Theme.red, edge: Theme.redDark, text: Theme.light }
    ][kind]

    implicitWidth: caption.implicitWidth + 2 * Theme.gapLarge
    implicitHeight: Theme.buttonHeight
    opacity: interactable ? 1 : Theme.disabledOpacity

    Rectangle {
        y: Theme.buttonDepth
        width: parent.width
        height: parent.height - y
        radius: Theme.radius
        color: button.colors.edge
    }
    Rectangle {
        y: button.pressed ? Theme.buttonDepth - 1 : 0
        width: parent.width
        height: parent.height - Theme.buttonDepth
        radius: Theme.radius
        color: button.colors.face

        Behavior on y { NumberAnimation { duration: Theme.quick } }

        Label {
            id: caption
            anchors.centerIn: parent
            text: button.text
            color: button.colors.text
            font.pixelSize: Theme.textButton
        }
    }
}
