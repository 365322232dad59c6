/*
 * Builds one text from the payload and shows it in an alert that the handler does not wait for, so
 * it answers true with the alert possibly still open.
 */
#include "messaging/push_actions/TestActionHandler.h"

#include "shell/alerts/Alert.h"

QString TestActionHandler::Describe(const NotificationEventData& data) const {
  QString text = Action() + " Payload:\n";
  for (const auto& [key, value] : data.GetPayload()) text += key + "=" + value + "\n";
  return text;
}

Task<bool> TestActionHandler::HandleAction(NotificationEventData data, EventArgsPtr) {
  Alert("Received", Describe(data), true).SetPositiveButton("Okay").Show();
  co_return true;
}

#include "moc_TestActionHandler.cpp"
