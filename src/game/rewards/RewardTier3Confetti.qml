import QtQuick
import Keltrum

// The confetti of the biggest wins: two cannons in the bottom corners throw paper up across the screen while more
// rains from the top, and all of it flutters down. It goes once the last piece has fallen.
Item {
    id: confetti

    objectName: "Reward Tier 3 Confetti"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    AutoDestroyChildlessParents {}
    ConfettiCannon { x: 0; y: confetti.height; direction: 22 }
    ConfettiCannon { x: confetti.width; y: confetti.height; direction: -22 }
    ConfettiCannon {
        y: -20
        width: confetti.width
        maxParticles: 60
        burst: 0
        rate: 45
        duration: 1.3
        minSpeed: 40
        maxSpeed: 140
        direction: 180
        spread: 40
    }
}
