import QtQuick
import QtQuick.Layouts
import Keltrum

// A paper card of the account view: a small heading, if any, then its children in a column.
Item {
    id: card

    property alias title: heading.text
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * Theme.gap + Theme.buttonDepth

    Rectangle {
        y: Theme.buttonDepth
        width: parent.width
        height: parent.height - y
        radius: Theme.radiusLarge
        color: Theme.shade
    }
    Rectangle {
        width: parent.width
        height: parent.height - Theme.buttonDepth
        radius: Theme.radiusLarge
        color: Theme.paper
    }
    ColumnLayout {
        id: column
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gapSmall

        Label {
            id: heading
            Layout.fillWidth: true
            Layout.leftMargin: 4
            visible: text !== ""
            color: Theme.inkSoft
            font.pixelSize: Theme.textCaption
            font.letterSpacing: 1.5
            font.capitalization: Font.AllUppercase
        }
    }
}
