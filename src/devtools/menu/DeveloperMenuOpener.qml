import QtQuick
import Keltrum

// The touch screen's way into the developer menu: a swipe down with three fingers.
Item {
    objectName: "Developer Menu Opener"

    DeveloperMenuOpener { id: opener }
    SwipeDown { permittedConditions: SwipeDown.InDevBuilds | SwipeDown.InStagingBuilds }
    SwipeDownListener {
        numFingers: 3
        onSwipe: opener.Toggle()
    }
}
