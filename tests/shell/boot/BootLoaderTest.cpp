/*
 * Boots the app in the test driver and checks the start-up from its console lines and the objects
 * that result: which services begin, in what order and how many frames apart, which errors are
 * logged, and that the splash scene takes over. ServicesStarted reads the lines and Gaps turns
 * them into differences, so the expectations do not depend on the frame on which the first service
 * begins.
 */
#include <QRegularExpression>

#include "ads/attribution/AttributionHandler.h"
#include "ads/mediator/AdMediator.h"
#include "backend/startup/BackendManager.h"
#include "data/identifiers/UserTrackingManager.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/Scenes.h"
#include "framework/logging/QueuedLogMessages.h"
#include "framework/tasks/TaskExtensions.h"
#include "messaging/notifications/GameNotifications.h"
#include "shell/consent/PrivacyManager.h"
#include "shell/consent/TermsAgreement.h"
#include "support/Driver.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// In a debug build the boot tells the frame on which it begins each service.
struct Started {
  QString label;
  qint64 frame;
};

// A line that starts "BootLoader: initializing AdMediator on frame 12 " gives {"AdMediator", 12}.
// Other lines are skipped, and the console's order is kept.
std::vector<Started> ServicesStarted(const Driver& app) {
  static const QRegularExpression pattern("^BootLoader: initializing (\\w+) on frame (\\d+) ");
  std::vector<Started> started;
  for (const QString& line : app.ConsoleLines()) {
    if (const auto match = pattern.match(line); match.hasMatch()) {
      started.push_back({match.captured(1), match.captured(2).toLongLong()});
    }
  }
  return started;
}

/// The frames between the beginnings of consecutive services, each named by the later one.
QStringList Gaps(const std::vector<Started>& started) {
  QStringList gaps;
  // The first service has no predecessor and so no entry. UserTrackingManager on frame 5 and
  // BackendManager on frame 7 give "BackendManager+2"; an empty list gives no gaps.
  for (size_t i = 1; i < started.size(); ++i) {
    gaps << Format("{0}+{1}", started[i].label, started[i].frame - started[i - 1].frame);
  }
  return gaps;
}

bool HasHandedOverToTheSplash() {
  return !Scenes::IsLoaded("boot") && Scenes::Active()->Name() == "splash";
}

QStringList BootErrors(const Driver& app) {
  return app.ConsoleLines(Console::Level::Error).filter("BootLoader");
}

TEST(BootLoader, MakesTheServicesInOrderEachInFramesOfItsOwnAndThenHandsOverToTheSplash) {
  Driver app({.build = {.isDebug = true}});
  app.Boot();
  ASSERT_TRUE(app.WaitUntil(HasHandedOverToTheSplash, 5));

  const auto started = ServicesStarted(app);
  ASSERT_FALSE(started.empty());
  EXPECT_EQ(started.front().label, "TermsAgreement");
  // Each number measures the service before the one named: "UserDataManager+3" says that three
  // frames passed from the beginning of BackendManager.
  EXPECT_THAT(Gaps(started),
              ElementsAre("PrivacyManager+1", "AndroidEngineLogProxy+1", "QueuedLogMessages+1", "UserTrackingManager+1",
                          "BackendManager+2", "UserDataManager+3", "AdMediator+1", "GameNotifications+3",
                          "AttributionHandler+1", "AssetBootstrapper+1"));
  EXPECT_TRUE(TermsAgreement::IsCreated() && PrivacyManager::IsCreated() && ULog::QueuedLogMessages::IsCreated() &&
              UserTrackingManager::IsCreated() && BackendManager::IsCreated() && UserDataManager::IsCreated() &&
              AdMediator::IsCreated() && GameNotifications::IsCreated() && AttributionHandler::IsCreated());
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("BootLoader: [PERF] Splash scene loaded in")));
  EXPECT_THAT(BootErrors(app), IsEmpty());
}

TEST(BootLoader, ReportsAServiceThatExistsOrFailsAndAnObjectLeftInItsSceneAndGoesOn) {
  Driver app({.build = {.isDebug = true}});
  // The type does not exist, so making TermsAgreement fails. This and the early PrivacyManager
  // must both be in place before Boot.
  app.DefineResource(TermsAgreement::kRESOURCE_PATH, "NoSuchType {}");
  PrivacyManager::EnsureCreated();
  app.Boot();
  // When the first service has begun, the boot scene is still there, so the stray object lands in
  // it and has to be moved.
  ASSERT_TRUE(app.WaitUntil([&] { return !ServicesStarted(app).empty(); }, 1));
  SceneObject::Create("Stray");
  ASSERT_TRUE(app.WaitUntil(HasHandedOverToTheSplash, 5));

  // PrivacyManager logs no beginning, so AndroidEngineLogProxy follows TermsAgreement by one
  // frame; in the undisturbed boot above it is two.
  EXPECT_THAT(Gaps(ServicesStarted(app)).mid(0, 2), ElementsAre("AndroidEngineLogProxy+1", "QueuedLogMessages+1"))
      << "an existing service is skipped at once, and a failing one still has its frame";
  EXPECT_THAT(
      BootErrors(app),
      ElementsAre(HasText("BootLoader: Failed to initialize TermsAgreement: "),
                  "BootLoader: PrivacyManager unexpectedly already exists - something else might have created it",
                  "BootLoader: moving root game object from boot scene to splash scene: Stray"));
  EXPECT_EQ(Scenes::Of(Find::Named("Stray")), Scenes::Named("splash"));
  EXPECT_TRUE(BackendManager::IsCreated());
}

TEST(BootLoader, InATestLoopTimesItsTasksAndSaysSo) {
  Driver app;
  // Made before Boot, so that the boot already finds itself in a test loop.
  const FakeTestLab lab(0);
  app.Boot();
  app.Step();
  EXPECT_TRUE(TaskExtensions::DebugTiming());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("BootLoader: running in a test scenario")));
}

}  // namespace
