import QtQuick
import Keltrum

// Confetti that flutters down once it has been thrown: shot up from where it stands by default, or given a gentle
// rain with a rate and a width. It goes once its last piece has fallen.
ParticleSystem {
    maxParticles: 80
    burst: 80
    minLifetime: 3
    maxLifetime: 4.2
    minSpeed: 1150
    maxSpeed: 1750
    spread: 30
    gravity: Qt.point(0, 520)
    // Paper falls slowly: this drag holds it near a third of what a free fall would reach.
    damping: 2.3
    minSize: 18
    maxSize: 28
    maxRotation: 360
    minSpin: -420
    maxSpin: 420
    shrinkTime: 0.5
    source: "qrc:/art/rewards/confetti.svg"
    frames: 4
    frameRate: 9
    colors: [Theme.gold, Theme.boost, Theme.partyPower, Theme.green, Theme.red, Theme.goldLight]
    stopAction: ParticleSystem.Destroy
}
