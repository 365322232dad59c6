import QtQuick
import Keltrum

// The first scene. It makes the services and hands over to the splash, in the splash's own colour meanwhile.
Rectangle {
    objectName: "Boot"
    color: Theme.night

    BootLoader {}
    MilestoneEvents {}
    Item {
        objectName: "TestLoops"
        TestLoops {}
    }
}
