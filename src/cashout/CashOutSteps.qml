import QtQuick
import Keltrum

// The five steps of a cash-out, as dots joined by a line: the steps behind the player are filled, the one reached is
// ringed. A guest's account step is marked until the player has signed in.
Item {
    id: steps

    property int step: 1
    property bool authNeeded: false
    readonly property var names: ["Account", "Platform", "Currency", "Verify", "Cash Out"]

    implicitHeight: 58

    Rectangle {
        x: dots.x + 14
        y: 13
        width: dots.width - 28
        height: 4
        radius: 2
        color: Theme.feltDark
    }
    Row {
        id: dots
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: (steps.width - 5 * 70) / 4

        Repeater {
            model: steps.names

            Item {
                required property int index
                required property string modelData
                readonly property bool reached: index <= steps.step
                readonly property bool current: index === steps.step

                objectName: "Step " + modelData + (current ? " Current" : "")
                width: 70
                height: 58

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 30
                    height: 30
                    radius: 15
                    color: parent.index === 0 && steps.authNeeded ? Theme.boost : parent.reached ? Theme.gold : Theme.night
                    border { width: parent.current ? 4 : 2; color: parent.current ? Theme.light : Theme.feltDark }

                    Label {
                        anchors.centerIn: parent
                        text: parent.parent.index + 1
                        color: parent.parent.reached ? Theme.ink : Theme.lightSoft
                        font.pixelSize: Theme.textCaption
                    }
                }
                Label {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    text: parent.modelData
                    color: parent.reached ? Theme.light : Theme.lightSoft
                    font.pixelSize: Theme.textCaption - 2
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
}
