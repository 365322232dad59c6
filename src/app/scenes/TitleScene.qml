import QtQuick
import Keltrum

Rectangle {
    objectName: "Title"
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.felt }
        GradientStop { position: 1; color: Theme.feltDark }
    }

    Column {
        anchors.centerIn: parent

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260
            name: "logo"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Keltrum"
            color: Theme.gold
            font.pixelSize: Theme.textDisplay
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
