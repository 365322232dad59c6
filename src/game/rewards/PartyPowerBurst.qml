import QtQuick
import Keltrum

// The burst on the party-power bolt as a unit of power is spent: rays flare out from the bolt, a ring spreads and
// both fade. The meter removes it after its lifetime.
Item {
    id: burst
    objectName: "Party Power Burst"

    property real lifetime: 0.7

    anchors.centerIn: parent
    width: 150
    height: 150

    Rectangle {
        id: ring
        anchors.centerIn: parent
        width: parent.width * 0.7
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 6; color: Theme.goldLight }
        scale: 0.3
    }
    Art {
        id: rays
        anchors.fill: parent
        name: "meters/power-burst"
        asynchronous: false
        scale: 0.2
    }

    ParallelAnimation {
        running: true

        NumberAnimation {
            target: rays; property: "scale"; from: 0.2; to: 1.1
            duration: burst.lifetime * 700; easing.type: Easing.OutCubic
        }
        NumberAnimation { target: rays; property: "rotation"; from: -20; to: 25; duration: burst.lifetime * 1000 }
        SequentialAnimation {
            PauseAnimation { duration: burst.lifetime * 350 }
            NumberAnimation {
                target: rays; property: "opacity"; from: 1; to: 0
                duration: burst.lifetime * 650; easing.type: Easing.InQuad
            }
        }
        NumberAnimation {
            target: ring; property: "scale"; from: 0.3; to: 1.35
            duration: burst.lifetime * 1000; easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: ring; property: "opacity"; from: 0.9; to: 0
            duration: burst.lifetime * 1000; easing.type: Easing.InQuad
        }
        NumberAnimation { target: ring; property: "border.width"; from: 10; to: 1; duration: burst.lifetime * 1000 }
    }
}
