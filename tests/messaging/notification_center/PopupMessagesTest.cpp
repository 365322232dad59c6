#include <gtest/gtest.h>

#include "messaging/notification_center/NotificationCenterPopups.h"

namespace {

TEST(PopupMessages, AnEntryNamesItsMessageByAnyIdThatConvertsToAWholeNumber) {
  const struct {
    const char* entry;
    std::optional<int> id;
  } cases[] = {
      {R"({"mid": 12, "type": "a"})", 12},
      {R"({"mid": 12.0})", 12},
      {R"({"mid": " 12 "})", 12},
      {R"({"type": "b"})", 0},
      {R"({"mid": null})", 0},
      {R"({"mid": "twelve"})", std::nullopt},
      {R"({"mid": [12]})", std::nullopt},
      {R"({"mid": 1e12})", std::nullopt},
      {R"({"mid": 12, "type": 5})", std::nullopt},
      {R"([12])", std::nullopt},
  };
  for (const auto& [entry, id] : cases) {
    const auto message = NotificationCenterPopups::ReadMessage(nlohmann::ordered_json::parse(entry));
    EXPECT_EQ(message ? std::optional(message->MessageId) : std::nullopt, id) << entry;
  }
  EXPECT_EQ(
      NotificationCenterPopups::ReadMessage(nlohmann::ordered_json::parse(R"({"mid": 3, "type": "a"})"))->MessageType,
      "a");
}

}  // namespace
