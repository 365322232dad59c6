import QtQuick
import Keltrum

// The app's text button: a raised face that sinks when pressed.
AbstractButton {
    id: button

    enum Kind { Primary, Secondary, Gold, Danger }

    property int kind: PillButton.Primary
    // A white picture from assets/art/icons in front of the text; empty for none.
    property string icon
    readonly property var colors: [
        { face: Theme.green, edge: Theme.greenDark, text: Theme.light },
        { face: Theme.paperShade, edge: Theme.paperEdge, text: Theme.ink },
        { face: Theme.gold, edge: Theme.goldDark, text: Theme.ink },
        { face: Theme.red, edge: Theme.redDark, text: Theme.light }
    ][kind]

    implicitWidth: caption.leftPadding + naturalText.advanceWidth + 2 * Theme.gapLarge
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
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            leftPadding: button.icon ? Theme.iconSize + Theme.gapSmall : 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: button.text
            color: button.colors.text
            font.pixelSize: Theme.textButton
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textCaption
            wrapMode: Text.NoWrap
            elide: Text.ElideRight

            Art {
                x: (caption.width - caption.leftPadding - caption.contentWidth) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.iconSize
                height: Theme.iconSize
                name: button.icon ? `icons/${button.icon}` : ""
                asynchronous: false
            }
        }
    }
    TextMetrics {
        id: naturalText
        font: caption.font
        text: button.text
    }
}
