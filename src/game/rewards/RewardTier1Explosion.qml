import QtQuick
import Keltrum

// The coin flight of a small win: a handful of coins pop out of the panel and drop into the balance.
CoinFlight {
    objectName: "Reward Tier 1 Explosion"

    flight.incrementSpeed: 0.9
    flight.explosionSound: "qrc:/sounds/coinBurstSmall.wav"
    flight.incrementSound: "qrc:/sounds/coinCountSmall.wav"
    points.count: 10
    points.minSpeed: 140
    points.maxSpeed: 300
    points.sparksPerCoin: 2
    streak.count: 6
    streak.minSpeed: 120
    streak.maxSpeed: 260
}
