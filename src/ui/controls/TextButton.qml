import QtQuick
import Keltrum

// A button that is only its words, for a quiet way on beside the main buttons: a way out, or a second choice.
AbstractButton {
    id: button

    property color color: Theme.greenDark

    implicitWidth: label.implicitWidth + 2 * Theme.gap
    implicitHeight: Theme.touchTarget - 8
    opacity: interactable ? (pressed ? 0.6 : 1) : Theme.disabledOpacity

    Label {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: button.color
        font.pixelSize: Theme.textBody - 2
        font.underline: true
        wrapMode: Text.NoWrap
    }
}
