/*
 * Checks the values a launch passes through on its way to the handlers: stripping and decoding a
 * push's entries, building LaunchData from them, and choosing the action that
 * NotificationEventData reports.
 */
#include "messaging/chains/NotificationEventData.h"
#include "messaging/notifications/GameNotifications.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

// The numbers 1, 3 and 1000 name kinds; 7 names none and is treated like a missing one. Only a
// default-constructed LaunchData, which skips Create, starts as Uninitialized.
TEST(LaunchData, AKindThatIsMissingOrUnknownIsAPushedMessage) {
  const std::pair<std::optional<qint32>, NotificationId> cases[] = {
      {1, NotificationId::ComePlayAgain},
      {3, NotificationId::CashOutAvailable},
      {1000, NotificationId::Uninitialized},
      {7, NotificationId::RemoteNotification},
      {std::nullopt, NotificationId::RemoteNotification},
  };
  for (const auto& [identifier, kind] : cases) EXPECT_EQ(LaunchData::Create(identifier, "").ID(), kind);
  EXPECT_EQ(LaunchData().ID(), NotificationId::Uninitialized);
}

TEST(LaunchData, WritesEachFieldAndPayloadEntryOnALine) {
  EXPECT_EQ(LaunchData::Create(std::nullopt, "x", {{"action", "open"}, {"mid", "m1"}}).ToString(),
            "LaunchData:\n  ID: RemoteNotification\n  Data: x\n  Payload:\n    action = open\n    mid = m1\n");
  EXPECT_EQ(LaunchData().ToString(), "LaunchData:\n  ID: Uninitialized\n  Data: \n  Payload:\n");
}

// Presence decides, not content: an empty action in the payload still wins over the data "x".
TEST(NotificationEventData, TakesThePayloadsActionElseTheData) {
  const std::tuple<QString, LaunchData::Payload, QString> cases[] = {
      {"x", {{"action", "openNotificationCenter"}}, "openNotificationCenter"},
      {"x", {{"mid", "7"}}, "x"},
      {"", {}, ""},
      {"x", {{"action", ""}}, ""},
  };
  for (const auto& [data, payload, action] : cases) {
    const NotificationEventData event(LaunchData::Create(500, data, payload));
    EXPECT_EQ(event.Action(), action);
    EXPECT_EQ(event.GetPayload(), payload);
  }
}

// Entry names are decoded as well as values. A plain plus sign stays as it is, while %2B becomes
// one, so "a%2Bb" gives "a+b". The map passed in is changed too.
TEST(GameNotifications, StripsTheServiceKeysOfAPushAndDecodesTheRest) {
  std::map<QString, QString> received{
      {"google.sent_time", "1"}, {"gcm.n.e", "1"}, {"action", "open%20centre+now"}, {"page%2Fname", "a%2Bb"}};
  const LaunchData::Payload payload = GameNotifications::UnescapeAndStripPushExtras(received);
  EXPECT_EQ(payload, (LaunchData::Payload{{"action", "open centre+now"}, {"page/name", "a+b"}}));
  EXPECT_EQ(received.size(), 2) << "the service keys go from the message too";
}

}  // namespace
