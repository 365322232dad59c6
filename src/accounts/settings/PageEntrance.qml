import QtQuick
import Keltrum

// The clip of a page of the account view as it comes: it fades in and slides a little from the right.
ParallelAnimation {
    property Item page

    NumberAnimation { target: page; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
    NumberAnimation { target: page; property: "slide"; from: 36; to: 0; duration: Theme.smooth; easing.type: Easing.OutCubic }
}
