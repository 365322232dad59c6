import QtQuick
import Keltrum

// The top of a full-screen view on the felt: a round back button on the left and the view's title in the middle.
Item {
    id: header

    property alias title: titleLabel.text
    /// The label itself, for a component that writes the title.
    readonly property alias titleItem: titleLabel
    // The back button, for a controller that handles its presses.
    readonly property alias backButton: back
    property bool canGoBack: true
    // From assets/art/icons: "back" or "close".
    property alias icon: back.icon

    signal backPressed()

    implicitHeight: Theme.touchTarget + 2 * Theme.gapSmall

    IconButton {
        id: back
        objectName: header.objectName ? header.objectName + " Back" : "Back Button"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        icon: "back"
        color: Theme.shade
        interactable: header.canGoBack
        onClicked: header.backPressed()
    }
    Label {
        id: titleLabel
        objectName: "View Title"
        anchors.centerIn: parent
        width: parent.width - 2 * (back.width + Theme.gapSmall)
        horizontalAlignment: Text.AlignHCenter
        color: Theme.light
        font.pixelSize: Theme.textLarge + 4
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textBody
        elide: Text.ElideRight
        style: Text.Raised
        styleColor: Theme.feltDark
    }
}
