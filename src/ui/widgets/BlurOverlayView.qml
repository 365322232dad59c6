import QtQuick
import Keltrum

// The blurred full-screen overlay: what lies below it, blurred and darkened, with a spinner over it. It takes all
// input. Its blur starts sharp; the screen that makes it animates the strength.
Item {
    objectName: "Blur Overlay"
    anchors.fill: parent

    BlurredBlockingOverlay {
        blurHelper: helper
        loadingIndicator: spinner
    }
    BlurHelper {
        id: helper
        targetRenderer: blurTarget
        blurMaterial: BlurMaterial {}
        distortionAmount: 0
        distortionSize: 32
        distortionColor: Theme.shade
    }

    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay

        Item {
            id: blurTarget
            objectName: "Blur Target"
            anchors.fill: parent

            InputBlocker {}
        }
        Spinner {
            id: spinner
            objectName: "Blur Spinner"
            anchors.centerIn: parent
        }
    }
}
