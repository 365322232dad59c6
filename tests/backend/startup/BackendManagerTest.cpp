/*
 * Checks that creating the backend manager also creates the log queue, so an event logged earlier
 * still reaches analytics once start-up has enabled it.
 */
#include <algorithm>

#include "backend/startup/BackendManager.h"
#include "backend/startup/Tracking.h"
#include "framework/logging/QueuedLogMessages.h"
#include "support/Driver.h"

namespace {

bool WasSent(const Driver& app, const std::string& name) {
  return std::ranges::any_of(app.Journal("analytics"), [&](const Json& event) { return event["name"] == name; });
}

TEST(BackendManager, BringsTheLogQueueSoThatAnEventLoggedBeforeAnalyticsIsSentWithoutTheBoot) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  ULog::LogEvent("early", "step", 1);
  // Logging keeps the event without creating the queue, so the queue seen below comes from the
  // manager.
  EXPECT_FALSE(ULog::QueuedLogMessages::IsCreated());

  BackendManager::EnsureCreated();
  EXPECT_TRUE(ULog::QueuedLogMessages::IsCreated());
  // The start-up switches analytics on before anything else.
  ASSERT_TRUE(app.WaitUntil(Tracking::AnalyticsEnabled, 60));
  EXPECT_TRUE(app.WaitUntil([&] { return WasSent(app, "early"); }, 1));
}

}  // namespace
