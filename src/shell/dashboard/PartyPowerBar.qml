import QtQuick
import Keltrum

// Party power: the bolt, a bar that fills with it, and its count as "now/most".
Item {
    id: bar

    readonly property alias total: totalLabel
    property real fill
    signal infoPressed()

    implicitHeight: 56

    Art {
        id: bolt
        anchors.verticalCenter: parent.verticalCenter
        width: 50
        height: 50
        name: "dashboard/bolt"
    }
    Label {
        id: caption
        anchors { left: bolt.right; leftMargin: Theme.gapSmall; top: parent.top; topMargin: 2 }
        text: "Party power"
        color: Theme.lightSoft
        font.pixelSize: Theme.textCaption
    }
    Label {
        id: totalLabel
        objectName: "Party Power Total"
        anchors { right: track.right; baseline: caption.baseline }
        color: Theme.light
        font.pixelSize: Theme.textCaption + 2
    }
    Rectangle {
        id: track
        anchors { left: caption.left; right: info.left; rightMargin: 2; top: caption.bottom; topMargin: 6 }
        height: 14
        radius: height / 2
        color: Theme.shade

        Rectangle {
            width: Math.max(height, parent.width * bar.fill)
            height: parent.height
            radius: height / 2
            visible: bar.fill > 0
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.partyPower }
                GradientStop { position: 1; color: Theme.boost }
            }
        }
    }
    AbstractButton {
        id: info
        objectName: "Party Power Info Button"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 44
        height: 44
        onClicked: bar.infoPressed()

        Art {
            anchors.centerIn: parent
            width: 24
            height: 24
            name: "icons/info"
            opacity: info.pressed ? 0.6 : 0.85
        }
    }
}
