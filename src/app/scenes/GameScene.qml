import QtQuick
import Keltrum

// Components are created and started in the order they stand here, and the scene's manager needs all the others.
Item {
    objectName: "Game"

    ServiceStarter {}
    PlatformGameManager {}
    PlayHandler { id: gate }
    SceneLoader { id: exit; sceneName: "title"; additive: false }
    GameHandler { id: lifecycle; playHandler: gate; loadingScreen: exit }

    SoundEffectsPlayer {}
    Item {
        AudioSource {}
        AudioController {
            clips: ["card", "wrong", "win", "lose", "button", "autoWin", "hint"].map(name => `qrc:/sounds/${name}.wav`)
        }
    }

    TableView { anchors.fill: parent; stackLimiter: screen.stackLimiter }
    PlayScreen { id: screen; anchors.fill: parent; gameHandler: lifecycle }
    SettingsPanel { anchors.fill: parent }
    CardBackPanel { anchors.fill: parent }
    EarlyRatingRequest {}
    LoginInvitation { gameHandler: lifecycle }

    Item { HomeController {} }
    Item { MapController {} }
    Item { PopUpRateController {} }

    GameSceneManager {}
}
