import QtQuick
import QtMultimedia

// The output a player draws into; only `VideoView` loads it.
VideoOutput {
    property bool stretches: false

    fillMode: stretches ? VideoOutput.Stretch : VideoOutput.PreserveAspectFit
}
