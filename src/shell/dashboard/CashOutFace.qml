import QtQuick
import Keltrum

// The cash-out button while no cash-out can be made: its face is a picture that the state chooses, green after a
// finished cash-out and grey while the player waits, and a light sweeps across it when asked.
AbstractButton {
    id: button

    property url source

    implicitWidth: 150
    implicitHeight: Theme.buttonHeight
    text: "Cash out"
    // Paler than a disabled control elsewhere, so that its state stays readable; the lock says it does not work.
    opacity: interactable ? 1 : 0.7

    Image {
        anchors.fill: parent
        source: button.source
        sourceSize: Qt.size(Math.ceil(width * Stage.pixelRatio), Math.ceil(height * Stage.pixelRatio))
    }
    Item {
        anchors { fill: parent; bottomMargin: Theme.buttonDepth; leftMargin: 6; rightMargin: 6 }
        clip: true

        Art {
            id: streak
            width: 34
            height: parent.height + 12
            y: -6
            name: "dashboard/shine"
        }
    }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: -Theme.buttonDepth / 2 }
        spacing: 6

        Art {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: "icons/lock"
            visible: !button.interactable
        }
        Label {
            text: button.text
            color: Theme.light
            font.pixelSize: Theme.textButton
            style: Text.Raised
            styleColor: Theme.shade
        }
    }
    Shine {
        shine: streak
        localXRange: Qt.point(-streak.width, button.width)
        speed: 0.9
        minDelay: 0.1
        maxDelay: 0.5
        delayBetweenCycles: 2.8
        ease: Easing.InOutQuad
        isLooping: true
        shineTransformOnlyActiveDuringAnimation: true
    }
}
