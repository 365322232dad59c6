import QtQuick
import QtQuick.Layouts
import Keltrum

Item {
    id: panel

    opacity: 0

    CardPackController { id: picker; backCount: 4 }

    Dialog {
        visible: panel.opacity > 0
        title: "Card back"

        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Repeater {
                model: picker.backCount

                ChoiceTile {
                    id: tile

                    required property int index

                    objectName: `Card back ${index}`
                    Layout.fillWidth: true
                    Layout.preferredHeight: 186
                    checked: index === picker.chosenBack
                    onClicked: picker.OnCardBackClick(index)

                    Art { anchors.centerIn: parent; width: 104; height: 150; name: `cards/back-${tile.index}` }
                }
            }
        }
        PillButton {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
            text: "Done"
            onClicked: picker.OnBackClick()
        }
    }
}
