import QtQuick
import Keltrum

// The sign that the app is busy: a ring of rounded bars whose light runs round, brightest at its head.
Item {
    id: spinner

    property color color: Theme.light
    property int bars: 12
    property real phase: 0

    implicitWidth: 64
    implicitHeight: 64

    NumberAnimation on phase {
        from: 0
        to: spinner.bars
        duration: 1000
        loops: Animation.Infinite
        running: spinner.visible
    }

    Repeater {
        model: spinner.bars

        Rectangle {
            required property int index
            // How far this bar trails the head of the light, from 0 to 1.
            readonly property real behind: ((spinner.phase - index + spinner.bars) % spinner.bars) / spinner.bars

            x: (spinner.width - width) / 2
            y: spinner.height * 0.04
            width: Math.max(3, spinner.width * 0.1)
            height: spinner.height * 0.28
            radius: width / 2
            color: spinner.color
            opacity: 1 - 0.85 * behind
            transform: Rotation {
                origin.x: width / 2
                origin.y: spinner.height / 2 - spinner.height * 0.04
                angle: index * 360 / spinner.bars
            }
        }
    }
}
