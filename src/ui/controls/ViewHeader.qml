import QtQuick
import Keltrum

// The top of a full-screen view: a round back button on the left and the view's title in the middle.
Item {
    id: header

    property alias title: titleLabel.text
    // The back button, for a controller that handles its presses.
    readonly property alias backButton: back

    implicitHeight: Theme.touchTarget + 2 * Theme.gapSmall

    IconButton {
        id: back
        objectName: header.objectName ? header.objectName + " Back" : "Back Button"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        icon: "back"
        color: Theme.shade
    }
    Label {
        id: titleLabel
        anchors { left: back.right; right: parent.right; leftMargin: Theme.gapSmall; rightMargin: back.width + Theme.gapSmall; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.light
        font.pixelSize: Theme.textLarge + 4
        style: Text.Raised
        styleColor: Theme.feltDark
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textBody
        elide: Text.ElideRight
    }
}
