import QtQuick
import QtMultimedia

// The output a player draws into; only `VideoSurfaces` makes it, and it fills the view that it is lent to.
VideoOutput {
    property bool stretches: false

    anchors.fill: parent
    fillMode: stretches ? VideoOutput.Stretch : VideoOutput.PreserveAspectFit
}
