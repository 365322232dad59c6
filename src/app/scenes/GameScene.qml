import QtQuick
import Keltrum

// Components are created and started in the order they stand here, and the scene's manager needs all the others.
Item {
    objectName: "Game"

    PlatformGameManager {}
    // The overlay of the points panel, the party power meter and the reward quote, brought once and kept.
    GameCanvasLoader {}
    PlayHandler { id: gate }
    // The loading screen comes over the game and is never the active scene, so that it knows where it leads.
    SceneLoader { id: exit; sceneName: "loading"; makeActive: false }
    SceneUnloader { request: "OnUnloadGame"; reply: "OnGameUnloaded" }
    GameHandler { id: lifecycle; playHandler: gate; loadingScreen: exit }
    // The points bar's cash-out button is heard here, and the request is carried to the dashboard.
    CashOutFlow { gameHandler: lifecycle }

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
    // The popups' messages between games.
    NotificationCentre {}
    // The streak panel that slides in while a game's streak points fly, and the pop-up of the quest the game moved
    // on, both over the points panel.
    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay
        sortingOrder: 11

        Item {
            x: Stage.safeArea.x
            y: Stage.safeArea.y
            width: Stage.safeArea.width
            height: Stage.safeArea.height

            // Beside the party power meter of the points overlay (on the right, 108 from the top, 236 wide and 84
            // high), in the row above the window after a game, so that neither covers that window.
            Item {
                id: streakPanelPlace
                anchors { left: parent.left; leftMargin: Theme.gap; top: parent.top; topMargin: 108 + (84 - height) / 2 }
                width: parent.width - 2 * Theme.gap - 236 - Theme.gapSmall
                height: 64
            }
            Item { id: questPopupPlace; anchors.fill: parent }
        }
        StreakPointAnimationLoader {
            streakPointAnimationRef: "streak/point-animation"
            questProgressAnimationRef: "streak/quest-progress-animation"
            streakPointAnimationContainer: streakPanelPlace
            questProgressAnimationContainer: questPopupPlace
            streakWindowLoader: streakWindows
        }
    }

    // The quest pop-up's open command asks it for the streak window.
    Item {
        StreakWindowLoader { id: streakWindows; streakWindow: "streak/window"; spawnAutomatically: false; excludedScenes: ["loading"] }
    }
    Item { HomeController {} }
    Item { MapController {} }
    Item { PopUpRateController {} }

    GameSceneManager {}
}
