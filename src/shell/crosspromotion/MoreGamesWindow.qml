import QtQuick
import Keltrum

// The maker's other games, over the dashboard: the wide banner first, then the small ones in pairs.
Item {
    id: window

    readonly property alias container: games
    // A group keeps its height while its banners are hidden before they pop, so that nothing below it jumps.
    readonly property Component topGroup: Component { Item { width: games.width; height: window.heightOf(children) } }
    readonly property Component topBanner: Component { BannerTile { width: games.width; aspect: 200 / 480 } }
    readonly property Component smallGroup: Component { Row { spacing: Theme.gap; height: window.heightOf(children) } }
    readonly property Component smallBanner: Component { BannerTile { width: (games.width - Theme.gap) / 2 } }

    signal closePressed()

    function heightOf(banners) {
        return banners.length > 0 ? banners[0].implicitHeight : 0
    }

    objectName: "More Zorvo Games"
    visible: false

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    // Taps beside the sheet do not reach the dashboard.
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: sheet
        anchors { fill: parent; margins: Theme.gap; topMargin: Theme.gapLarge; bottomMargin: Theme.gapLarge }
        radius: Theme.radiusLarge
        color: Theme.paperShade

        Label {
            id: title
            anchors { left: parent.left; right: close.left; top: parent.top; margins: Theme.gap; topMargin: Theme.gapLarge }
            horizontalAlignment: Text.AlignHCenter
            leftPadding: Theme.touchTarget
            text: "More Games"
            font.pixelSize: Theme.textTitle
        }
        Label {
            id: subtitle
            anchors { left: parent.left; right: parent.right; top: title.bottom; margins: Theme.gap; topMargin: 2 }
            horizontalAlignment: Text.AlignHCenter
            text: "Every game earns points for the same balance"
            color: Theme.inkSoft
            font.pixelSize: Theme.textCaption + 2
        }
        AbstractButton {
            id: close
            objectName: "More Games Close"
            anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
            width: Theme.touchTarget
            height: Theme.touchTarget
            onClicked: window.closePressed()

            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 36
                radius: 18
                color: Theme.inkSoft
                Art { anchors.centerIn: parent; width: 20; height: 20; name: "icons/close" }
            }
        }
        Flickable {
            id: gamesView
            anchors { left: parent.left; right: parent.right; top: subtitle.bottom; bottom: parent.bottom; margins: Theme.gap }
            clip: true
            contentHeight: games.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: games
                objectName: "Zorvo Games"
                width: parent.width
                spacing: Theme.gapLarge

                // A few games that fit are tapped at once, with no scroll to tell a tap from.
                ScrollRectDragEnabler { scrollRect: gamesView }
            }
        }
    }
}
