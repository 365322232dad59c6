import QtQuick
import QtQuick.Layouts
import Keltrum

// One notification in the simulated phone's tray on the device panel: a tap opens the running app, and the second
// button starts the app afresh from it, as a tap does while the app is closed.
ColumnLayout {
    id: row

    required property var modelData
    readonly property var entry: modelData
    signal opened()
    signal restarted()

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    AbstractButton {
        objectName: `Tray ${row.entry.title}`
        Layout.fillWidth: true
        implicitHeight: Math.max(64, texts.implicitHeight + 2 * Theme.gapSmall)
        text: row.entry.title
        onClicked: row.opened()

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: parent.pressed ? Theme.paperShade : Theme.light
            border.color: Theme.paperEdge
            border.width: 1
        }
        ColumnLayout {
            id: texts
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
            spacing: 2

            RowLayout {
                Layout.fillWidth: true

                Label {
                    Layout.fillWidth: true
                    text: row.entry.title
                    font.pixelSize: Theme.textCaption + 3
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                Label {
                    text: row.entry.isPush ? `Push · ${row.entry.time}` : row.entry.time
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textCaption
                }
            }
            Label {
                Layout.fillWidth: true
                text: row.entry.text
                color: Theme.inkSoft
                font.pixelSize: Theme.textCaption + 1
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
    }
    PillButton {
        objectName: `Restart From ${row.entry.title}`
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        kind: PillButton.Secondary
        text: "Close the app and open it from here"
        onClicked: row.restarted()
    }
}
