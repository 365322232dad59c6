import QtQuick
import QtQuick.Layouts
import Keltrum

// Prepares an iOS player for the system's question about tracking, with a panel for phones and one for tablets.
// Only iOS builds show it.
Item {
    property alias handler: handler

    objectName: "Tracking Permission"
    anchors.fill: parent

    AttWindowHandler {
        id: handler
        attCanvas: canvas
        alertWindow: window
        iPhonePanel: phonePanel
        iPadPanel: tabletPanel
    }

    // The title is the first child of the panel's second child, where the handler writes the system's version.
    component Panel: Item {
        id: panel

        signal continued()

        anchors.centerIn: parent
        height: column.anchors.topMargin + column.implicitHeight + Theme.gapLarge
        visible: false

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 72
            radius: Theme.radiusLarge
            color: Theme.paper
            border { color: Theme.paperEdge; width: 2 }
        }
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapLarge }
            anchors.topMargin: 72 + 72 + Theme.gapSmall
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textTitle
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkSoft
                text: "Next, your phone asks whether this app may use your activity for the ads you see. "
                      + "Allowing it keeps the ads relevant and helps us keep the rewards coming."
            }
            PillButton {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                text: "Continue"
                onClicked: panel.continued()
            }
        }
        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 144
            height: 144
            name: "badges/terms"
        }
    }

    SortingCanvas {
        id: canvas
        anchors.fill: parent
        sortingLayer: SortingCanvas.Overlay
        sortingOrder: 90

        Item {
            id: window
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim

                InputBlocker {}
            }
            Panel {
                id: phonePanel
                objectName: "Tracking Panel"
                width: Theme.sheetWidth
                onContinued: handler.OnContinueButtonPressed()
            }
            Panel {
                id: tabletPanel
                objectName: "Tracking Panel for Tablets"
                width: Theme.sheetWidth + 60
                onContinued: handler.OnContinueButtonPressed()
            }
        }
    }
}
