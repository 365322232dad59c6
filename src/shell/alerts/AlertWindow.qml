import QtQuick
import QtQuick.Layouts
import Keltrum

// The alert's look, above everything else in the app.
Item {
    objectName: "Alert"
    anchors.fill: parent

    AlertPanel {
        id: panel
        alertPanelObject: dialog
        positiveButton: positive
        negativeButton: negative
    }

    SortingCanvas {
        anchors.fill: parent
        sortingLayer: SortingCanvas.Alert

        Dialog {
            id: dialog
            objectName: "Alert Panel"
            art: "badges/alert"
            title: panel.titleText
            message: panel.messageText
            messageFormat: panel.messageIsStyled ? Text.StyledText : Text.PlainText

            PillButton {
                id: positive
                objectName: "Alert Positive Button"
                Layout.fillWidth: true
            }
            PillButton {
                id: negative
                objectName: "Alert Negative Button"
                Layout.fillWidth: true
                kind: PillButton.Secondary
            }
        }
    }
}
