import QtQuick
import Keltrum

// The game's title, which covers the screen while the very first load goes on beneath it.
Item {
    Art {
        anchors.fill: parent
        name: "scenery/title-backdrop"
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            height: 280
            name: "logo"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Keltrum"
            color: Theme.gold
            font.pixelSize: Theme.textDisplay
            style: Text.Raised
            styleColor: Theme.goldDark
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "SOLITAIRE"
            color: Theme.light
            font.pixelSize: Theme.textLarge
            font.letterSpacing: Theme.gapSmall
        }
    }
}
