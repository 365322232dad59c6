import QtQuick
import Keltrum

// The sign at the end of a settings row that leads on: a white chevron on a small dark disc.
Rectangle {
    width: 30
    height: 30
    radius: width / 2
    color: Theme.inkSoft

    Art { anchors.centerIn: parent; width: 16; height: 16; name: "icons/chevron" }
}
