import QtQuick
import QtQuick.Layouts
import Keltrum

// The account view's music and sound-effects switches.
AccountCard {
    title: "Sound"

    GameSettings { id: settings }

    SettingRow {
        objectName: "Music Switch"
        Layout.fillWidth: true
        text: "Music"
        onClicked: settings.OnMusicButtonPressed(!settings.musicToggle)

        Switch { checked: settings.musicToggle; icon: "music" }
    }
    SettingRow {
        objectName: "Effects Switch"
        Layout.fillWidth: true
        text: "Sound effects"
        onClicked: settings.OnEffectsButtonPressed(!settings.effectsToggle)

        Switch { checked: settings.effectsToggle; icon: checked ? "sound-on" : "sound-off" }
    }
}
