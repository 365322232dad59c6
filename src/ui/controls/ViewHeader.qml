import QtQuick
import Keltrum

// The top of a full-screen view on the felt: a round button on the left that leaves it, and the view's title in the
// middle.
Item {
    id: header

    property alias title: titleLabel.text
    /// The label itself, for a component that writes the title.
    readonly property alias titleItem: titleLabel
    // From assets/art/icons: "back" or "close".
    property alias icon: back.icon
    property alias backButton: back
    property bool canGoBack: true
    signal backPressed()

    implicitHeight: Theme.touchTarget + 2 * Theme.gapSmall

    IconButton {
        id: back
        objectName: header.objectName ? header.objectName + " Back" : "Back"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        icon: "back"
        interactable: header.canGoBack
        onClicked: header.backPressed()
    }
    Label {
        id: titleLabel
        objectName: "View Title"
        anchors.centerIn: parent
        // As wide a margin on the right as the button takes on the left, so that the title is centred.
        width: parent.width - 2 * (back.width + Theme.gap)
        horizontalAlignment: Text.AlignHCenter
        color: Theme.light
        font.pixelSize: Theme.textLarge + 4
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textBody
        style: Text.Raised
        styleColor: Theme.feltDark
    }
}
