import QtQuick
import Keltrum

// The word of a good win.
RewardWord {
    objectName: "Reward Tier 2 Text"
    text: "Well played!"
    color: Theme.goldLight
    font.pixelSize: Theme.textTitle + Theme.gapSmall
    hold: 700
    drift: 44
}
