import QtQuick
import QtQuick.Layouts
import Keltrum

// The simulated phone's question, asked once, whether the app may send notifications.
Dialog {
    id: question

    property NotificationTray tray

    objectName: "Notification Permission"
    visible: tray !== null && tray.asksPermission
    title: "Allow Keltrum Solitaire to send you notifications?"
    message: "Asked by the simulated phone, once."

    PillButton {
        objectName: "Allow Notifications"
        Layout.fillWidth: true
        text: "Allow"
        onClicked: question.tray.Answer(true)
    }
    PillButton {
        objectName: "Refuse Notifications"
        Layout.fillWidth: true
        kind: PillButton.Secondary
        text: "Don't allow"
        onClicked: question.tray.Answer(false)
    }
}
