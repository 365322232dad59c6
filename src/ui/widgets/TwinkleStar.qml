import QtQuick
import Keltrum

// A sparkle that swells, turns a little and fades, over and over, each from its own moment of the cycle. Give it a
// place and a size; `cycle` is the length of one swell in seconds.
Art {
    id: star

    property real cycle: 1.2

    name: "dashboard/sparkle"
    width: 48
    height: 48
    asynchronous: false

    TwinkleStarEffect {
        effectLengthSeconds: star.cycle
        randomizeStart: true
        scaleCurve: [Qt.point(0, 0.15), Qt.point(0.6, 0.85), Qt.point(1, 1)]
        alphaCurve: [Qt.point(0, 0), Qt.point(0.35, 0.9), Qt.point(1, 1)]
        rotationCurve: [Qt.point(0, 0), Qt.point(1, 0.12)]
    }
}
