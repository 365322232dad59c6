import QtQuick
import Keltrum

// The notification centre's chain, served as the resource "Event Config/Notification Center Event Processor Config".
// Each page action has a name of its own, so their order does not change which one takes a message.
NotificationCenterEventProcessorConfig {
    handlers: [
        BackButtonHandler {},
        CloseNotificationCenterHandler {},
        LaunchAppHandler {},
        LaunchSequence {},
        OpenExternalLinkHandler {},
        PlaySoundHandler {
            availableSounds: [
                SoundEntry { clipName: "chime"; clip: "qrc:/sounds/uiAlert.wav" },
                SoundEntry { clipName: "coins"; clip: "qrc:/sounds/coinCountMedium.wav" },
                SoundEntry { clipName: "button"; clip: "qrc:/sounds/uiButton1.wav" },
                SoundEntry { clipName: "reward"; clip: "qrc:/sounds/gameRewardPanelAppear.wav" }
            ]
        },
        ReloadNotificationHandler {},
        UpdateUserRewardConfigHandler {},
        ActivateMultiplierHandler { windowTemplate: Component { MultiplierWindowView {} } },
        RedeemZorvoPointGiftHandler { windowTemplate: Component { PointsGiftWindowView {} } },
        OpenStreakWindowFromNcHandler {}
    ]
}
