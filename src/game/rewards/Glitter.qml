import QtQuick
import Keltrum

// A spray of sparkles that flies out with the coins of the bigger wins.
ParticleSystem {
    property int count: 24

    z: -1
    maxParticles: count
    burst: count
    minLifetime: 0.8
    maxLifetime: 1.5
    minSpeed: 120
    maxSpeed: 520
    damping: 2.6
    minSize: 12
    maxSize: 24
    minSpin: -300
    maxSpin: 300
    shrinkTime: 0.5
    source: "qrc:/art/rewards/spark.svg"
    colors: ["white", Theme.goldLight, Theme.boost]
}
