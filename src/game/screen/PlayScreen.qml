import QtQuick
import QtQuick.Layouts
import Keltrum

// The controls around the table, and the popups of a game.
Item {
    id: screen

    required property GameHandler gameHandler
    readonly property alias stackLimiter: limiter

    ButtonManager { id: buttons; list: [newGame, hint, undo, settings, back, keepPlaying] }
    AdSkipHandler { buttonsToEnable: [newGame, hint, undo, settings, back, keepPlaying] }
    PlayGameController {
        id: play
        buttonManager: buttons
        playGame: controls
        newGameButton: newGame
        hintButton: hint
        undoButton: undo
        settingButton: settings
        backButton: back
        losePopUp: lose
        autoWinPopUp: autoWin
    }
    SolitaireGameHandler {
        id: handler
        gameHandler: screen.gameHandler
        confirmationPopup: confirmation
        undoButton: undo
    }

    Item {
        id: controls
        x: Stage.safeArea.x
        y: Stage.safeArea.y
        width: Stage.safeArea.width
        height: Stage.safeArea.height

        IconButton {
            id: back
            objectName: "Back"
            x: Theme.gapSmall
            y: Theme.gap
            icon: "back"
            color: Theme.shade
            onClicked: {
                play.OnButtonBackClick();
                handler.OnBackButtonPressed();
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            spacing: Theme.gap

            CounterChip { icon: "moves"; caption: "Moves"; value: play.moveText }
            CounterChip { icon: "clock"; caption: "Time"; value: play.timeText }
        }
        Item {
            id: limiter
            anchors { bottom: toolbar.top; bottomMargin: Theme.gapSmall }
        }
        Rectangle {
            id: toolbar
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            width: tools.width + 2 * Theme.gap
            height: Theme.toolbarHeight
            radius: Theme.radiusLarge
            color: Theme.shade
            opacity: hint.visible ? 1 : 0

            Row {
                id: tools
                anchors.centerIn: parent

                component Tool: IconButton { width: 104 }

                Tool { id: newGame; icon: "new-game"; text: "New game"; onClicked: handler.OnNewGameButtonPressed() }
                Tool { id: hint; icon: "hint"; text: "Hint"; onClicked: play.Hint() }
                Tool { id: undo; icon: play.isAuto ? "auto" : "undo"; text: play.undoText; onClicked: play.Undo() }
                Tool { id: settings; icon: "settings"; text: "Settings"; onClicked: play.OnSettingClick() }
            }
        }
    }

    component Choice: PillButton { Layout.fillWidth: true }
    component DashboardChoice: PillButton {
        Layout.fillWidth: true
        kind: PillButton.Secondary
        text: "Back to dashboard"
    }

    Dialog {
        id: confirmation
        art: "badges/new-game"
        title: "Start a new game?"
        message: "The cards will be shuffled and this game will be lost."

        Choice { text: "Deal again"; onClicked: handler.OnConfirmNewGameButtonPressed() }
        Choice { text: "Cancel"; kind: PillButton.Secondary; onClicked: handler.OnCancelNewGameButtonPressed() }
    }
    Dialog {
        id: autoWin
        art: "badges/auto-finish"
        title: "All cards are up!"
        message: "Shall we send the rest home for you?"

        Choice { text: "Finish for me"; kind: PillButton.Gold; onClicked: play.RunAutoWin() }
        Choice { text: "I'll play it out"; kind: PillButton.Secondary; onClicked: play.HideAutoPopUp() }
    }
    Dialog {
        id: lose
        art: "badges/lose"
        title: "No more moves"
        message: "This deal has run dry. The next one could be yours."

        Choice { text: "Play again"; onClicked: play.RunLose() }
        DashboardChoice { onClicked: screen.gameHandler.BackToDashboard() }
    }
    Item {
        id: win
        anchors.fill: parent
        opacity: 0

        PopupController {}

        Dialog {
            visible: win.opacity > 0
            art: "badges/win"
            title: "You win!"
            message: "Every card has found its way home."

            Row {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.gapSmall
                spacing: Theme.gapLarge

                Label { text: play.winTimeText; font.pixelSize: Theme.textLarge }
                Label { text: play.winMoveText; font.pixelSize: Theme.textLarge }
            }
            Choice { id: keepPlaying; text: "Keep playing"; onClicked: screen.gameHandler.KeepPlaying() }
            DashboardChoice { onClicked: screen.gameHandler.BackToDashboard() }
        }
    }
}
