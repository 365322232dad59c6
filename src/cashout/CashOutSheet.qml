import QtQuick
import QtQuick.Layouts
import Keltrum

// A paper card of the cash-out view, which lays its children out in a column.
Item {
    id: sheet

    default property alias content: column.data
    property int padding: Theme.gapLarge

    implicitHeight: column.implicitHeight + 2 * padding

    Rectangle { y: Theme.gapSmall; width: parent.width; height: parent.height; radius: Theme.radiusLarge; color: Theme.paperEdge }
    Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.paper }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: sheet.padding }
        spacing: Theme.gap
    }
}
