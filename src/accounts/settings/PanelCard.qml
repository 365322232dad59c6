import QtQuick
import QtQuick.Layouts
import Keltrum

// A paper card in the middle of a panel over the account view, with its children in a column.
Item {
    default property alias content: column.data

    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
    height: column.implicitHeight + 2 * Theme.gapLarge + Theme.buttonDepth

    Rectangle {
        y: Theme.buttonDepth
        width: parent.width
        height: parent.height - y
        radius: Theme.radiusLarge
        color: Theme.paperEdge
    }
    Rectangle {
        width: parent.width
        height: parent.height - Theme.buttonDepth
        radius: Theme.radiusLarge
        color: Theme.paper
    }
    ColumnLayout {
        id: column
        x: Theme.gapLarge
        y: Theme.gapLarge
        width: parent.width - 2 * x
        spacing: Theme.gap
    }
}
