import QtQuick
import QtQuick.Layouts
import Keltrum

// Draw one or draw three, side by side.
RowLayout {
    id: choice

    property bool oneCard
    property bool threeCards

    signal chosen(int howMany)

    spacing: Theme.gap

    component Option: ChoiceTile {
        id: option

        property string art

        Layout.fillWidth: true
        Layout.preferredHeight: 144

        Column {
            anchors.centerIn: parent
            opacity: option.checked ? 1 : 0.3

            Art { width: 120; height: 90; name: option.art }
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: option.text }
        }
    }

    Option { text: "Draw one"; art: "cards/draw-one"; checked: choice.oneCard; onClicked: choice.chosen(1) }
    Option { text: "Draw three"; art: "cards/draw-three"; checked: choice.threeCards; onClicked: choice.chosen(3) }
}
