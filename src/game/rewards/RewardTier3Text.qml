import QtQuick
import Keltrum

// The word of the biggest wins.
RewardWord {
    objectName: "Reward Tier 3 Text"
    text: "Brilliant!"
    color: Theme.gold
    styleColor: Theme.redDark
    font.pixelSize: Theme.textDisplay
    hold: 1000
    drift: 56
}
