import Keltrum

// The chain of launches by a notification, served as the resource "Event Config/Notification Event Processor Config".
// Its push actions come with the notification centre.
NotificationEventProcessorConfig {}
