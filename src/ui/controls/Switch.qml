import QtQuick
import Keltrum

// Shows on or off. It takes no input itself: put it in a SettingRow.
Rectangle {
    id: track

    property bool checked
    property string icon

    width: 80
    height: 40
    radius: height / 2
    color: checked ? Theme.green : Theme.inkSoft

    Behavior on color { ColorAnimation { duration: Theme.quick } }

    Art {
        x: track.checked ? 12 : parent.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        name: track.icon ? `icons/${track.icon}` : ""
        asynchronous: false
    }
    Rectangle {
        x: track.checked ? parent.width - width - y : y
        y: 4
        width: parent.height - 2 * y
        height: width
        radius: width / 2
        color: Theme.light

        Behavior on x { NumberAnimation { duration: Theme.quick } }
    }
}
