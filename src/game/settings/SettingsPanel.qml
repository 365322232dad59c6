import QtQuick
import QtQuick.Layouts
import Keltrum

Item {
    id: panel

    opacity: 0

    SettingController { id: settings }

    Dialog {
        visible: panel.opacity > 0
        title: "Settings"

        DrawModeChoice {
            oneCard: settings.isOneDraw
            threeCards: !settings.isOneDraw
            onChosen: howMany => settings.SettingMode(howMany === 1)
        }
        SettingRow {
            Layout.fillWidth: true
            text: "Sound"
            onClicked: settings.OnSoundClick()

            Switch { checked: settings.isSoundOn; icon: checked ? "sound-on" : "sound-off" }
        }
        SettingRow {
            Layout.fillWidth: true
            text: "Card back"
            onClicked: settings.OnCardPacksClick()

            Art { width: 36; height: 52; detail: 2; name: `cards/back-${settings.cardBack}` }
            Label { anchors.verticalCenter: parent.verticalCenter; text: "Change"; color: Theme.greenDark }
        }
        PillButton {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
            text: "Done"
            onClicked: settings.OnBackClick()
        }
    }
}
