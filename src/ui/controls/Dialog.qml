import QtQuick
import Keltrum

// A sheet over a dimmed screen, which it keeps from taking input. It pops in whenever it becomes visible.
Item {
    id: dialog

    property alias art: sheet.art
    property alias title: sheet.title
    property alias message: sheet.message
    property alias messageFormat: sheet.messageFormat
    default property alias content: sheet.content

    anchors.fill: parent
    visible: false
    onVisibleChanged: if (visible) popIn.restart()

    // Through `children`, because the default property now leads into the sheet.
    children: [
        Rectangle {
            id: scrim
            anchors.fill: parent
            color: Theme.scrim

            InputBlocker {}
            // What the scrim dims holds still while the sheet is up.
            Cover {}
        },
        Sheet {
            id: sheet
            objectName: "Dialog Sheet"
            anchors.centerIn: parent
        }
    ]

    readonly property Animation popIn: ParallelAnimation {
        NumberAnimation { targets: [scrim, sheet]; property: "opacity"; from: 0.2; to: 1; duration: Theme.quick }
        NumberAnimation { target: sheet; property: "scale"; from: 0.85; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
    }
}
