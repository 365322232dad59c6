import QtQuick
import Keltrum

// Temporary: the title stands in for the dashboard until the dashboard arrives. Leaving a game leads here.
Rectangle {
    objectName: "Title"
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.felt }
        GradientStop { position: 1; color: Theme.feltDark }
    }

    SceneUnloader { request: "OnUnloadDashboard"; reply: "OnDashboardUnloaded" }
    TitleDashboard { id: standIn; loadingScreen: loading }
    SceneLoader { id: loading; sceneName: "loading"; makeActive: false }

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
            standIn.OnPlayPressed();
        }
    }
}
