import QtQuick
import Keltrum

// The coin flight of the biggest wins: a shower of coins bursts wide, with a trail of sparkles that follows them
// into the balance.
CoinFlight {
    objectName: "Reward Tier 3 Explosion"

    flight.incrementSpeed: 2.2
    flight.explosionSound: "qrc:/sounds/coinBurstLarge.wav"
    flight.incrementSound: "qrc:/sounds/coinCountLarge.wav"
    points.count: 36
    points.minSpeed: 280
    points.maxSpeed: 700
    points.minSize: 32
    points.maxSize: 44
    points.waitBeforePull: 0.5
    points.releaseGap: 0.035
    points.sparksPerCoin: 4
    points.subStreams: [trail]
    points.stream.copyLengthToSubAnimations: true
    streak.count: 14
    streak.minSpeed: 200
    streak.maxSpeed: 480

    Glitter { count: 44 }
    Glitter {
        id: trailSparkles
        objectName: "Trail"
        count: 24
        minLifetime: 15
        maxLifetime: 15
        maxSpeed: 600
        shrinkTime: 0

        ParticleAttractionAnimation { id: trail; ownParticleSystem: trailSparkles }
    }
}
