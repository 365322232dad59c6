import QtQuick
import Keltrum

// Components are created and started in the order they stand here, and the scene's manager needs all the others.
Item {
    id: scene
    objectName: "Game"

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
    Item {
        id: safe
        x: Stage.safeArea.x
        y: Stage.safeArea.y
        width: Stage.safeArea.width
        height: Stage.safeArea.height
    }

    TableView { anchors.fill: parent; safeArea: safe; stackLimiter: screen.stackLimiter }
    PlayScreen { id: screen; anchors.fill: parent; safeArea: safe; gameHandler: lifecycle }
    SettingsPanel { anchors.fill: parent }
    CardBackPanel { anchors.fill: parent }
    EarlyRatingRequest {}

    Item { HomeController {} }
    Item { MapController {} }
    Item { PopUpRateController {} }

    GameSceneManager {}
}
