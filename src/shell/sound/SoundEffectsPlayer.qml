import QtQuick
import Keltrum

// The sound-effect player with all its clips. A scene that wants interface sounds places one.
Item {
    objectName: "Sound Effects"

    AudioSource {}
    SoundEffects {
        playButton: "qrc:/sounds/playButton.wav"
        cashOutButton: "qrc:/sounds/cashOutButton.wav"
        moreGamesButton: "qrc:/sounds/moreGamesButton.wav"
        surveyButton: "qrc:/sounds/surveyButton.wav"
        onCashOut: "qrc:/sounds/onCashOut.wav"
        onCashOutComplete: "qrc:/sounds/onCashOutComplete.wav"
        uiButton1: "qrc:/sounds/uiButton1.wav"
        uiButton3: "qrc:/sounds/uiButton3.wav"
        uiButton4: "qrc:/sounds/uiButton4.wav"
        uiButton6: "qrc:/sounds/uiButton6.wav"
        uiButton7: "qrc:/sounds/uiButton7.wav"
        uiError: "qrc:/sounds/uiError.wav"
        uiAlert: "qrc:/sounds/uiAlert.wav"
        pageSwitch: "qrc:/sounds/pageSwitch.wav"
        uiSwitch: "qrc:/sounds/uiSwitch.wav"
        gameRewardPanelAppear: "qrc:/sounds/gameRewardPanelAppear.wav"
        partyPowerPanelAppear: "qrc:/sounds/partyPowerPanelAppear.wav"
        partyPowerExplosion: "qrc:/sounds/partyPowerExplosion.wav"
        confettiExplosion: "qrc:/sounds/confettiExplosion.wav"
        tick: "qrc:/sounds/tick.wav"
        rewardTickMultiple: "qrc:/sounds/rewardTickMultiple.wav"
        applyMultiplier: "qrc:/sounds/applyMultiplier.wav"
    }
}
