import QtQuick
import Keltrum

// A fan of soft light that turns slowly behind a reward. Give it a place and a size; `degreesPerSecond` sets its pace.
Art {
    id: rays

    property real degreesPerSecond: 18

    name: "scenery/rays"
    width: 320
    height: 320

    RotateImageEffect {
        rotationPerSecondDegrees: Qt.vector3d(0, 0, rays.degreesPerSecond)
    }
}
