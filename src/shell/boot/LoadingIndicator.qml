import QtQuick
import Keltrum

// Four suit pips that hop one after another on a pane of glass, over the word "Loading".
Rectangle {
    id: indicator

    readonly property var suits: ["spades", "hearts", "clubs", "diamonds"]

    implicitWidth: 220
    implicitHeight: 96
    radius: Theme.radiusLarge
    color: Theme.feltDark
    border { color: Theme.glass; width: 2 }

    Row {
        id: pips
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
        spacing: Theme.gapSmall

        Repeater {
            model: indicator.suits

            Art {
                id: pip

                width: Theme.iconSize
                height: Theme.iconSize
                name: `scenery/pip-${modelData}`
                transform: Translate { id: hop }

                // A QML animation, which the engine's clock drives too. Each pip starts a quarter beat later.
                SequentialAnimation {
                    running: pip.visible
                    loops: Animation.Infinite

                    PauseAnimation { duration: index * Theme.smooth / 2 }
                    NumberAnimation {
                        target: hop; property: "y"; to: -10; duration: Theme.smooth; easing.type: Easing.OutQuad
                    }
                    NumberAnimation {
                        target: hop; property: "y"; to: 0; duration: Theme.smooth; easing.type: Easing.InQuad
                    }
                    PauseAnimation { duration: (indicator.suits.length - 1 - index) * Theme.smooth / 2 }
                }
            }
        }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
        text: "Loading"
        color: Theme.light
        font.pixelSize: Theme.textBody
        wrapMode: Text.NoWrap
    }
}
