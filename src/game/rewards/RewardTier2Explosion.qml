import QtQuick
import Keltrum

// The coin flight of a good win: a fountain of coins with sparkles, poured into the balance.
CoinFlight {
    objectName: "Reward Tier 2 Explosion"

    flight.incrementSpeed: 1.5
    flight.explosionSound: "qrc:/sounds/coinBurstMedium.wav"
    flight.incrementSound: "qrc:/sounds/coinCountMedium.wav"
    points.count: 20
    points.minSpeed: 200
    points.maxSpeed: 470
    points.maxSize: 40
    points.waitBeforePull: 0.45
    points.releaseGap: 0.04
    streak.count: 10
    streak.minSpeed: 160
    streak.maxSpeed: 360

    Glitter { count: 28 }
}
