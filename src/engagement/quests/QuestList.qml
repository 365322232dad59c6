import QtQuick
import Keltrum

// The quests of the streak window, one row each in a column that scrolls, with a spinner while they load.
Item {
    id: list

    property alias display: display

    implicitWidth: 480
    implicitHeight: 320

    QuestListDisplay {
        id: display

        questTemplate: Component { QuestRow {} }
        questContainerContent: rows
        questContainerLoading: loading
    }

    Flickable {
        anchors.fill: parent
        contentHeight: rows.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: rows

            width: parent.width
        }
    }
    Item {
        id: loading

        anchors.fill: parent
        visible: false

        Spinner { anchors.centerIn: parent }
    }
}
