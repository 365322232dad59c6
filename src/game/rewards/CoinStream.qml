import QtQuick
import Keltrum

// One stream of a coin flight: its coins burst out and slow down, and are then pulled one after another into a
// counter, where each strikes a few sparks. A points stream's coins die as they pass into the counter's trigger; a
// streak stream's die on the counter as on a wall, and a listener counts them.
ParticleSystem {
    id: coins

    // The flight's handlers, which the stream's progress and end reach through these.
    signal progress(real value)
    signal done()

    property int count: 12
    property bool diesOnCollider: false
    property int sparksPerCoin: 3
    readonly property alias stream: attraction
    property alias subStreams: attraction.subAnimations
    property alias waitBeforePull: attraction.timeBeforeParticleAttraction
    property alias flightTime: attraction.durationOfAttraction
    property alias releaseGap: attraction.delay

    maxParticles: count
    burst: count
    // Long enough for the last coin to be pulled; each dies as it arrives.
    minLifetime: 15
    maxLifetime: 15
    minSpeed: 160
    maxSpeed: 420
    damping: 3.4
    minSize: 30
    maxSize: 38
    source: "qrc:/art/rewards/coin-spin.svg"
    frames: 8
    triggers: diesOnCollider ? [] : [arrival]
    colliders: diesOnCollider ? [arrival] : []

    ParticleAttractionAnimation {
        id: attraction
        ownParticleSystem: coins
        timeBeforeParticleAttraction: 0.4
        durationOfAttraction: 0.6
        delay: 0.05
        textureSheetAnimationFps: 24
        useUnscaledTime: true
        ease: Easing.InQuad
        onProgressChanged: value => coins.progress(value)
        onFinished: coins.done()
    }
    KillParticlesOnCollisionEffect {
        enabled: !coins.diesOnCollider
        psToEmit: sparks
        numEmittedParticles: coins.sparksPerCoin
        limitOneBurstPerFrame: false
    }
    ParticleKilledListener {
        enabled: coins.diesOnCollider
        onParticleCollision: count => answer.Emit(count * coins.sparksPerCoin)
    }
    EmitParticlesEffect { id: answer; emittingParticleSystem: sparks }

    ParticleCollider {
        id: arrival
        objectName: "Arrival"
        follows: attraction.destination
        width: 26
        height: 26
        round: true

        ParticleSystem {
            id: sparks
            objectName: "Sparks"
            anchors.centerIn: parent
            playOnStart: false
            maxParticles: 80
            minLifetime: 0.3
            maxLifetime: 0.55
            minSpeed: 90
            maxSpeed: 260
            damping: 2.5
            minSize: 10
            maxSize: 18
            minSpin: -360
            maxSpin: 360
            shrinkTime: 0.4
            source: "qrc:/art/rewards/spark.svg"
            colors: ["white", Theme.goldLight]
        }
    }
}
