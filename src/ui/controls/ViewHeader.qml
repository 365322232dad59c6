import QtQuick
import Keltrum

// The top of a full-screen view: a round button on the left that leaves it, and the view's title in the middle.
Item {
    id: header

    property alias title: titleLabel.text
    // From assets/art/icons: "back" or "close".
    property alias icon: leave.icon
    property alias backButton: leave

    signal backPressed()

    implicitHeight: Theme.touchTarget + 2 * Theme.gapSmall

    IconButton {
        id: leave
        anchors { left: parent.left; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        icon: "back"
        onClicked: header.backPressed()
    }
    Label {
        id: titleLabel
        anchors { left: leave.right; right: parent.right; verticalCenter: parent.verticalCenter }
        // As wide a margin on the right as the button takes on the left, so that the title is centred.
        anchors.rightMargin: leave.width + Theme.gapSmall
        horizontalAlignment: Text.AlignHCenter
        color: Theme.light
        font.pixelSize: Theme.textTitle
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        style: Text.Raised
        styleColor: Theme.feltDark
    }
}
