import QtQuick
import Keltrum

// One flying crystal of Dravelin: a faceted gem whose shine spins, drawn just above the collector it flies to, with
// the bolt of light that pulls it there.
SortingCanvas {
    id: crystal

    property bool isForCollection: true
    readonly property alias behaviour: behaviour

    width: 44
    height: 44
    // In place, inside whatever holds it, until it flies and sorts itself above the collector.
    overrideSorting: false

    B3DravelinCrystal {
        id: behaviour
        isForCollection: crystal.isForCollection
        lightningBolt: bolt
        ownSortingModifier: modifier
        ownAnimator: spin
        relativeSortingOrder: 1
    }
    SortingModifier {
        id: modifier
        targetCanvas: crystal
    }
    Animator {
        id: spin

        AnimatorState {
            name: "CrystalSpin"
            loop: true

            NumberAnimation { target: shine; property: "rotation"; from: 0; to: 360; duration: 2400 }
        }
    }

    LightningBolt {
        id: bolt
        anchors.fill: parent
        endObject: gem
        visible: false
        jaggedness: 10
        color: "#f4f7ff"
        glowColor: "#807d8cff"
    }
    Rectangle {
        id: gem
        anchors.centerIn: parent
        width: crystal.width * 0.64
        height: width
        rotation: 45
        radius: width * 0.18
        border.color: "#e9fbff"
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#b8f3ff" }
            GradientStop { position: 0.55; color: "#7d8cff" }
            GradientStop { position: 1; color: "#5b3fd9" }
        }

        Rectangle {
            id: shine
            anchors.centerIn: parent
            width: parent.width * 0.5
            height: 3
            radius: 1.5
            color: "#ccffffff"
        }
    }
}
