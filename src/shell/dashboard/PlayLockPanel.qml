import QtQuick
import Keltrum

// Shown in place of the play button while the reward period's maximum is earned, with the time until it resets.
Rectangle {
    id: panel

    readonly property alias timer: timerLabel

    implicitWidth: 380
    implicitHeight: 92
    radius: height / 2
    color: Theme.shade
    border { width: 2; color: Theme.glass }

    Art {
        id: padlock
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 62
        height: 62
        name: "dashboard/lock"
    }
    Column {
        anchors { left: padlock.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gapLarge }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            width: parent.width
            text: "Party power is refilling"
            color: Theme.lightSoft
            font.pixelSize: Theme.textCaption + 2
        }
        Row {
            spacing: Theme.gapSmall

            Label { text: "Play again in"; color: Theme.light; font.pixelSize: Theme.textLarge }
            Label { id: timerLabel; objectName: "Play Lock Timer"; color: Theme.gold; font.pixelSize: Theme.textLarge }
        }
    }
}
