/*
 * Walks launches through the shipped handler chain while a game is running, and checks which
 * actions are taken and how the notification centre opens over the game. Walk builds the launch
 * and returns the chain's task, whose result says whether a handler took it. For an action that
 * opens the centre, that task stays unfinished until the centre is closed, and the game is paused
 * for as long. The tests therefore keep the task, look at the centre meanwhile, tap its close
 * button and only then await the result.
 */
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "messaging/chains/NotificationEventProcessorConfig.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "messaging/notification_center/NotificationCenterPopups.h"
#include "messaging/push_actions/OpenNotificationCenterHandler.h"
#include "messaging/push_actions/PageLoadHold.h"
#include "support/Matchers.h"
#include "support/RealTime.h"

using namespace testing;

namespace {

/// The player's first messages: the third, the multiplier, is no popup.
const Json kFirstMessages = {{"messages", {{"firstMessages", true}}}};
// Payload values are text, so the id is kept as text too.
constexpr auto kMultiplierMessage = "3";

// Dereferences the instance without a check, so where the centre may not have been made yet,
// IsCreated is asked first.
NotificationCenterManager& Centre() {
  return *NotificationCenterManager::Instance();
}

// IsCreated comes first because the later terms go through Centre(). A centre that is prepared but
// hidden, still loading, or on its way out does not count as showing.
bool ShowsItsPage() {
  return NotificationCenterManager::IsCreated() && Centre().IsNotificationCenterVisible() &&
         Centre().WebView()->WebViewVisible() && !Centre().IsClosing();
}

/// The chain that the app ships, walked in a game, where a first run lands.
class PushActions : public Test {
 protected:
  PushActions() { app.Begin({.seed = 1}); }

  // Without an identifier the launch counts as a remote notification. The data serves as the
  // action only when the payload has no "action" entry.
  Task<bool> Walk(const QString& data, LaunchData::Payload payload) {
    const NotificationEventData launch(LaunchData::Create(std::nullopt, data, std::move(payload)));
    return NotificationEventProcessorConfig::Retrieve()->Handle(launch, EventArgs::Empty(), false);
  }

  bool Logged(const QString& text) const { return !app.ConsoleLines().filter(text).isEmpty(); }

  GameDriver app{{.draws = true, .serverSettings = kFirstMessages}};
};

// An empty action is taken quietly, with no alert. Names must match exactly: another case or a
// leading space leaves the launch unhandled. The alert lists the payload sorted by key, so "a"
// comes before "action" although it was given second.
TEST_F(PushActions, EachActionIsTakenByItsOwnHandlerInItsExactCase) {
  struct Case {
    QString data;
    LaunchData::Payload payload;
    bool isHandled;
    /// The text of the alert that it shows, if any.
    QString alert = {};
  };
  const std::vector<Case> cases{
      {"", {}, true},
      {"", {{"action", ""}, {"mid", "3"}}, true},
      {"",
       {{"action", "testAction"}, {"a", "1"}, {"b", "2"}},
       true,
       "testAction Payload:\na=1\naction=testAction\nb=2\n"},
      {"testAction", {}, true, "testAction Payload:\n"},
      {"", {{"action", "TestAction"}}, false},
      {"", {{"action", "OpenNotificationCenter"}, {"mid", "3"}}, false},
      {"", {{"action", "ncpushdeeplink"}}, false},
      {"OpenStreakWindow", {}, false},
      {"", {{"action", " testAction"}}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.data.toStdString() + " " +
                 (test.payload.contains("action") ? test.payload.at("action") : "-").toStdString());
    // The checks below look for lines in the console, so those of the previous case have to go.
    app.ClearConsole();
    EXPECT_EQ(app.Await(Walk(test.data, test.payload)), test.isHandled);
    app.Step(2);
    EXPECT_EQ(Logged("did not handle"), !test.isHandled);
    EXPECT_FALSE(Logged("OpenNotificationCenterHandler")) << "no centre opens for another action";
    if (test.alert.isEmpty()) {
      EXPECT_FALSE(app.Shown("Received"));
      continue;
    }
    ASSERT_TRUE(app.Shown("Received"));
    EXPECT_TRUE(app.Shown(test.alert));
    app.Screenshot("push-test-action");
    // Dismissed here, since an alert left open would fail the next case that expects none.
    app.Tap("Okay");
    EXPECT_FALSE(app.Shown("Received"));
  }
  EXPECT_FALSE(NotificationCenterManager::IsCreated() && Centre().IsNotificationCenterVisible());
}

TEST_F(PushActions, InAGameTheCentreOpensSmallerOnTheMessageOverThePausedGameWhichResumesOnClose) {
  // The task is kept and not awaited, because it cannot finish before the close button is tapped
  // further down.
  const Task<bool> walk = Walk("", {{"action", "ncPushDeepLink"}, {"mid", kMultiplierMessage}});
  // The centre is prepared out of sight and shown once its page has loaded.
  ASSERT_TRUE(WaitInRealTime(app, [&] {
    return ShowsItsPage() && Logged("OpenNotificationCenterHandler: notification center loaded, opening");
  }));
  EXPECT_TRUE(Logged("OpenNotificationCenterHandler: popup message found with id 3"));
  EXPECT_EQ(Centre().WebView()->View()->Url().path(), "/nc/push/3/");
  EXPECT_THAT(Centre().WebView()->View()->Url().query().toStdString(), HasSubstr("action=ncPushDeepLink"));
  EXPECT_EQ(PlatformGameManager::GameStatus(), PlatformGameState::Pause);
  // Set because the push names a message; the home page test below, whose push has no id, finds it
  // false.
  EXPECT_TRUE(NotificationCenterPopups::PushNotificationPopupAvailable);
  app.Advance(0.5);
  EXPECT_FALSE(app.Shown("Notification Centre Header"));
  // The web engine paints on real time.
  (void)WaitInRealTime(app, [] { return false; }, 1.5);
  app.Screenshot("push-centre-in-game");
  EXPECT_FALSE(walk.IsFinished()) << "the chain is held while the centre shows";

  app.Tap("Notification Centre Popup Close");
  EXPECT_TRUE(app.Await(walk));
  EXPECT_EQ(PlatformGameManager::GameStatus(), PlatformGameState::Playing);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

// "." and ".." would act as path steps and are refused. In any other id the separators are
// escaped, so "3/../../rewards?x=1" becomes the single segment "3%2F..%2F..%2Frewards%3Fx%3D1".
TEST_F(PushActions, AMessageIdReachesTheCentresAddressOnlyAsOneSegmentOfItsPath) {
  struct Case {
    QString mid;
    /// The page loaded for it; none where the id is refused.
    QString path;
  };
  const std::vector<Case> cases{
      {"..", ""},
      {".", ""},
      {"3/../../rewards?x=1", "/nc/push/3%2F..%2F..%2Frewards%3Fx%3D1/"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.mid.toStdString());
    app.ClearConsole();
    EXPECT_TRUE(app.Await(Walk("", {{"action", "openNotificationCenter"}, {"mid", test.mid}}), 40));
    const WebView* view = NotificationCenterManager::IsCreated() ? Centre().WebView()->View() : nullptr;
    // Read fully encoded, so that an escaped slash inside the id can be told from a real path
    // separator.
    const QString loaded = view ? view->Url().path(QUrl::FullyEncoded) : QString();
    if (test.path.isEmpty()) {
      EXPECT_FALSE(loaded.contains("/./") || loaded.contains("/../")) << loaded.toStdString();
    } else {
      EXPECT_EQ(loaded, test.path);
    }
    // Whatever alert a case leaves is dismissed before the game is expected to be playing again.
    if (app.Shown("Okay")) app.Tap("Okay");
    EXPECT_FALSE(ShowsItsPage());
    EXPECT_EQ(PlatformGameManager::GameStatus(), PlatformGameState::Playing);
  }
  // The chain is free for the next launch.
  EXPECT_TRUE(app.Await(Walk("testAction", {}), 5));
  EXPECT_TRUE(app.Shown("Received"));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(PushActions, APushWithoutAMessageOpensTheCentresHomePage) {
  const Task<bool> walk = Walk("", {{"action", "openNotificationCenter"}});
  ASSERT_TRUE(WaitInRealTime(app, [&] {
    return ShowsItsPage() && Logged("OpenNotificationCenterHandler: notification center loaded, opening");
  }));
  // The whole line is compared, so it must end right after "id ": an absent id is logged as empty
  // text.
  EXPECT_THAT(app.ConsoleLines(), Contains(QString("OpenNotificationCenterHandler: popup message found with id ")));
  EXPECT_EQ(Centre().WebView()->View()->Url().path(), "/nc/");
  EXPECT_FALSE(NotificationCenterPopups::PushNotificationPopupAvailable);
  app.Advance(0.5);
  app.Tap("Notification Centre Popup Close");
  EXPECT_TRUE(app.Await(walk));
  EXPECT_EQ(PlatformGameManager::GameStatus(), PlatformGameState::Playing);
}

TEST_F(PushActions, ACentreWhosePageDoesNotLoadInTimeIsNotShownAndTheChainWaitsUntilItIsClosed) {
  // Declared before walk and so destroyed after it, which keeps every page from loading for the
  // whole test.
  const PageLoadHold hold;
  const Task<bool> walk = Walk("", {{"action", "openNotificationCenter"}, {"mid", kMultiplierMessage}});
  // The timeout is in milliseconds and Advance takes seconds; the extra half second carries the
  // clock safely past it.
  app.Advance(OpenNotificationCenterHandler::kOPEN_TIMEOUT_MS / 1000.0 + 0.5);
  EXPECT_TRUE(Logged("OpenNotificationCenterHandler: notification center failed to load, aborting open"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("OpenNotificationCenterHandler: timed out waiting for notification center to load")));
  EXPECT_FALSE(Logged("notification center loaded, opening"));
  EXPECT_FALSE(walk.IsFinished()) << "the chain waits for the centre to be closed";
  // Giving up on the page does not end the launch: the game stays paused and the chain held until
  // the close button is tapped, which releases both.
  EXPECT_EQ(PlatformGameManager::GameStatus(), PlatformGameState::Pause);

  app.Tap("Notification Centre Popup Close");
  EXPECT_TRUE(app.Await(walk));
  EXPECT_EQ(PlatformGameManager::GameStatus(), PlatformGameState::Playing);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

}  // namespace
