// What every road checks at its end: that it left no chain of links or notifications locked.
#pragma once

#include <map>

#include "messaging/chains/EventArgs.h"
#include "messaging/chains/NotificationEventData.h"
#include "messaging/chains/NotificationEventProcessorConfig.h"
#include "messaging/notifications/LaunchData.h"
#include "support/Driver.h"
#include "support/SimulatedDeviceSupport.h"

namespace ChainSteps {

/// A link that comes next opens in the phone's browser, from which the player comes back.
inline void ExpectTheNextLinkFollowed(Driver& app) {
  app.ClearConsole();
  TheDevice().SendLink("https://example.org/after");
  EXPECT_TRUE(
      app.WaitUntil([&] { return !app.ConsoleLines().filter("opening link https://example.org/after").isEmpty(); }, 5));
  EXPECT_TRUE(app.WaitUntil([] { return TheDevice().FrontApp() == "Browser"; }, 5));
  TheDevice().ComeBack();
  app.Advance(0.5);
}

/// A pushed message that comes next, handed to the notification chain as the dashboard hands a tapped one over, is
/// acted on.
inline void ExpectTheNextPushActedOn(Driver& app) {
  app.ClearConsole();
  const std::map<QString, QString> payload{{"action", "testAction"}, {"mid", "4"}};
  TheDevice().SendPush({.messageId = "after", .data = payload});
  EXPECT_TRUE(app.WaitUntil(
      [&] { return !app.ConsoleLines().filter("GameNotifications:BackendMessageReceived: after").isEmpty(); }, 5));
  const Task<bool> walk = NotificationEventProcessorConfig::Retrieve()->Handle(
      NotificationEventData(LaunchData::Create(std::nullopt, "", payload)), EventArgs::Empty(), false);
  EXPECT_TRUE(app.Await(walk, 5));
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Received") != nullptr; }, 5)) << "the push's action ran";
  app.Advance(0.5);
  app.Tap("Okay");
  EXPECT_TRUE(app.WaitUntil([&] { return !app.Shown("Received"); }, 5));
}

/// No chain is left locked.
inline void ExpectTheChainsStillWalk(Driver& app) {
  ExpectTheNextLinkFollowed(app);
  ExpectTheNextPushActedOn(app);
}

}  // namespace ChainSteps
