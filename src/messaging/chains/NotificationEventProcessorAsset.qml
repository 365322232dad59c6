import Keltrum

// The chain of launches by a notification, served as the resource "Event Config/Notification Event Processor Config".
// Each push action has a name of its own, so their order does not change which one takes a launch.
NotificationEventProcessorConfig {
    handlers: [
        EmptyActionHandler {},
        OpenNotificationCenterHandler {},
        OpenNotificationCenterFromPushHandler {},
        TestActionHandler {},
        OpenStreakWindowFromPushHandler {}
    ]
}
