import QtQuick
import Keltrum

// A small text button of the dashboard's footer, with a picture in front.
AbstractButton {
    id: link

    property string icon

    implicitWidth: row.implicitWidth + Theme.gap
    implicitHeight: 44
    opacity: pressed ? 0.6 : 1

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        Art { anchors.verticalCenter: parent.verticalCenter; width: 20; height: 20; name: `icons/${link.icon}`; opacity: 0.8 }
        Label { anchors.verticalCenter: parent.verticalCenter; text: link.text; color: Theme.lightSoft; font.pixelSize: Theme.textCaption + 1 }
    }
}
