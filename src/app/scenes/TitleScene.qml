import QtQuick
import Keltrum

// Where leaving a game leads.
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
    PillButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 }
        width: 280
        kind: PillButton.Gold
        text: "Play"
        onClicked: {
            interactable = false;
            game.LoadSceneAsync();
        }

        SceneLoader { id: game; sceneName: "game"; additive: false }
    }
}
