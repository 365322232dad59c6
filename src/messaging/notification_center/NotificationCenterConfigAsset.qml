import QtQml
import Keltrum

// Where a notification centre comes from when no scene holds one, served as the resource "Notification Center Config".
NotificationCenterConfig {
    notificationCenterManagerTemplate: Component { NotificationCentre {} }
}
