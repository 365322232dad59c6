import Keltrum

// The notification centre's chain, served as the resource "Event Config/Notification Center Event Processor Config".
// Its page actions come with the notification centre.
NotificationCenterEventProcessorConfig {}
