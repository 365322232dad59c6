import QtQuick
import Keltrum

// The point multiplier while one runs: its value on a burst, and the time it has left.
Item {
    id: badge

    readonly property alias amount: amountLabel
    readonly property alias timer: timerLabel

    implicitWidth: burst.width + Theme.gapSmall + Math.max(boostCaption.implicitWidth, timerLabel.implicitWidth)
    implicitHeight: 58

    Art {
        id: burst
        anchors.verticalCenter: parent.verticalCenter
        width: 58
        height: 58
        name: "dashboard/multiplier"
    }
    Label {
        id: amountLabel
        objectName: "Multiplier Amount"
        anchors.centerIn: burst
        width: burst.width - 10
        horizontalAlignment: Text.AlignHCenter
        color: Theme.light
        font.pixelSize: Theme.textBody
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textCaption - 2
        wrapMode: Text.NoWrap
        style: Text.Outline
        styleColor: Theme.boostDark
    }
    Column {
        anchors { left: burst.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }

        Label { id: boostCaption; text: "Boost ends in"; color: Theme.lightSoft; font.pixelSize: Theme.textCaption }
        Label { id: timerLabel; objectName: "Multiplier Timer"; color: Theme.gold; font.pixelSize: Theme.textBody }
    }
}
