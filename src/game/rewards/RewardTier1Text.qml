import QtQuick
import Keltrum

// The word of a small win.
RewardWord {
    objectName: "Reward Tier 1 Text"
    text: "Nice one!"
    font.pixelSize: Theme.textTitle
    hold: 450
}
