import QtQuick
import Keltrum

// The full-screen loading overlay: the screen dimmed, the spinner, and no input for what lies below.
Item {
    objectName: "Loading Overlay"
    anchors.fill: parent

    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay

        Rectangle {
            id: scrim
            anchors.fill: parent
            color: Theme.scrim

            InputBlocker {}

            NumberAnimation on opacity { from: 0; to: 1; duration: Theme.smooth }

            Spinner {
                objectName: "Loading Spinner"
                anchors.centerIn: parent
            }
        }
    }
}
