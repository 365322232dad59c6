import QtQuick
import Keltrum

// The little burst under the player's finger.
Art {
    id: sparkle

    property real lifetime: 0.45

    function play() { burst.restart(); }

    width: 44
    height: 44
    name: "dashboard/sparkle"
    opacity: 0

    ParallelAnimation {
        id: burst
        NumberAnimation { target: sparkle; property: "scale"; from: 0.4; to: 1.15; duration: sparkle.lifetime * 1000; easing.type: Easing.OutCubic }
        NumberAnimation { target: sparkle; property: "opacity"; from: 1; to: 0; duration: sparkle.lifetime * 1000; easing.type: Easing.InQuad }
        NumberAnimation { target: sparkle; property: "rotation"; from: 0; to: 45; duration: sparkle.lifetime * 1000 }
    }
}
