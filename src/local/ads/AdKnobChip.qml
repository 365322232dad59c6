import QtQuick
import Keltrum

// One of the device panel's switches for the simulated ads, half a row wide: its name, and its value on the right.
AbstractButton {
    id: chip

    property string value
    property bool isOn

    implicitHeight: Theme.touchTarget
    opacity: interactable ? 1 : Theme.disabledOpacity

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: chip.pressed ? Theme.paperEdge : chip.isOn ? Theme.greenPale : Theme.paperShade
    }
    Label {
        anchors { left: parent.left; leftMargin: Theme.gap; right: state.left; rightMargin: Theme.gapSmall }
        anchors.verticalCenter: parent.verticalCenter
        text: chip.text
        font.pixelSize: Theme.textCaption + 2
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Label {
        id: state
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        text: chip.value
        color: chip.isOn ? Theme.greenDark : Theme.inkSoft
        font.pixelSize: Theme.textCaption
    }
}
