import QtQuick
import Keltrum

// What every tier's coin flight shares: the flight, a stream of coins into the balance and one of streak coins into
// the streak counter. A tier sets their numbers and sounds, and adds what else it shows.
Item {
    readonly property alias flight: flight
    readonly property alias points: points
    readonly property alias streak: streak

    RewardAnimation {
        id: flight
        zorvoPointAnimation: points.stream
        streakPointAnimation: streak.stream
    }
    CoinStream {
        id: points
        objectName: "Points Coins"
        onProgress: value => flight.OnZorvoPointProgress(value)
        onDone: flight.OnZorvoPointAnimationFinished()
    }
    CoinStream {
        id: streak
        objectName: "Streak Coins"
        diesOnCollider: true
        source: "qrc:/art/rewards/streak-spin.svg"
        onProgress: value => flight.OnStreakPointProgress(value)
        onDone: flight.OnStreakPointAnimationFinished()
    }
}
