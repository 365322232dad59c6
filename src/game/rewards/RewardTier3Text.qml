import QtQuick
import Keltrum

// The word of the biggest wins.
RewardWord {
    id: brilliant

    objectName: "Reward Tier 3 Text"
    text: "Brilliant!"
    color: Theme.gold
    styleColor: Theme.redDark
    font.pixelSize: Theme.textDisplay
    hold: 1000
    drift: 56

    // Its letters ride a swell that runs along the word.
    TextAnimateCurve {
        label: brilliant
        curve: [Qt.point(0, 0), Qt.point(0.25, 1), Qt.point(0.5, 0), Qt.point(0.75, -1), Qt.point(1, 0)]
        amplitudeMultiplier: 7
        speed: 0.9
        rotationDampeningFactor: 0.4
        useUnscaledTime: true
    }
}
