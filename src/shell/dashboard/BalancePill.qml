import QtQuick
import Keltrum

// The points balance in the top bar, beside its coin. Coin animations of other features fly to the coin.
Rectangle {
    id: pill

    readonly property alias display: display
    readonly property alias pointsLabel: points
    readonly property alias coin: coin

    height: Theme.touchTarget
    radius: height / 2
    color: Theme.shade
    border { width: 2; color: Theme.glass }

    ZorvoPointsDashboardDisplay { id: display; pointsText: points; zorvoCoin: coin }

    Art {
        id: coin
        x: 3
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 46
        name: "dashboard/coin"
    }
    Label {
        id: points
        objectName: "Balance"
        anchors { left: coin.right; leftMargin: Theme.gapSmall; right: caption.left; rightMargin: Theme.gapSmall }
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.light
        font.pixelSize: Theme.textLarge
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textCaption
        wrapMode: Text.NoWrap
        text: "?"
    }
    Label {
        id: caption
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        text: "points"
        color: Theme.lightSoft
        font.pixelSize: Theme.textCaption
    }
}
