/*
 * Takes the follow button from its text formatting up to a whole visit on the dashboard, with
 * confirmation, thanks and points. FollowManager starts the app against a server that offers
 * facebook, a network missing from the app's own list; tests that need it listed put a page into
 * the manager's medias. The reward tests then feed the manager configurations, directly or through
 * UserDataManager, and check when the reward window may open. Many steps finish later, so tests
 * wait for a console line or a visible item before they go on.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/helpers/Formatting.h"
#include "messaging/follow/FollowButtonManager.h"
#include "roads/AccountRoad.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

TEST(FollowButtonManager, FormatsANetworkNameWithOnlyItsFirstLetterInCapitals) {
  // The rest of the name is lowered, not left alone: "youTube" becomes "Youtube". An empty name
  // stays empty.
  const std::pair<QString, QString> cases[] = {
      {"instagram", "Instagram"}, {"TIKTOK", "Tiktok"}, {"x", "X"}, {"", ""}, {"youTube", "Youtube"}};
  for (const auto& [name, shown] : cases) {
    EXPECT_EQ(FollowButtonManager::FormatNetworkName(name), shown) << name.toStdString();
  }
}

TEST(FollowButton, ANetworkToFollowGetsBackTheFollowTextThatAPageToVisitTook) {
  Driver app;
  QQuickItem* panel = app.Instantiate("FollowButtonPanel {}");
  auto* button = qobject_cast<FollowButton*>(panel->property("follow").value<QObject*>());
  const auto* text = panel->findChild<QQuickItem*>("Follow Text");
  ASSERT_TRUE(button && text);
  // The text must be read before the first CreateFollowButton, which overwrites it.
  const QString followText = text->property("text").toString();

  button->CreateFollowButton(120, "icons/camera", "/pages/social", QColor("#1877f2"), "Facebook");
  EXPECT_EQ(text->property("text"), "Facebook");
  // Without a name the button is one to follow, and its first text has to come back. If it were
  // not restored, "Facebook" would remain from the call before.
  button->CreateFollowButton(250, "icons/camera", "/pages/social", QColor("#c13584"));
  EXPECT_EQ(text->property("text"), followText);
  EXPECT_EQ(panel->findChild<QQuickItem*>("Follow Reward")->property("text"), "250");
}

// Used both for the server's offer and for the amounts expected on screen, so the two cannot drift
// apart.
constexpr int kVisitPoints = 120;

/// The dashboard of a server that offers a network which the app's list does not name.
class FollowManager : public AccountRoad {
 protected:
  FollowManager()
      : AccountRoad({.serverSettings = {{"follow", {{"network", "facebook"}, {"points", kVisitPoints}}}}}) {}

  static FollowButtonManager& Manager() { return *FollowButtonManager::Instance(); }

  /// A page of that network to visit, at an address that the app will not hand over: the visit is reported all the
  /// same, and the player stays in the app.
  void ListThePageToVisit() {
    auto* visit = new FollowButtonMedia(&Manager());
    visit->networkName = "facebook";
    visit->icon = "icons/camera";
    visit->color = QColor("#1877f2");
    visit->url = "ftp://example.org/keltrum?zorvo_code=K7Q2";
    visit->allowFollow = false;
    // The list is replaced and not extended, which leaves facebook as the only network it names.
    Manager().medias = {visit};
  }

  /// The server's configuration with its follow fields replaced.
  Json ConfigAnnouncing(const QString& network, int points) {
    // The configuration is fetched from the server first, so the fields that are not replaced keep
    // the values it really sends.
    Json config = app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::UserRewardConfigFunc)).Data;
    config["notifyRewardFollowNetwork"] = network;
    config["notifyRewardFollowZorvoReward"] = points;
    return config;
  }
};

TEST_F(FollowManager, AnUnlistedNetworkShowsNoButtonAndAListedPageToVisitIsOfferedAndThankedForAsOne) {
  // The set-up must have met the unlisted network before the test adds it to the list; otherwise
  // the error might not be written at all.
  ASSERT_TRUE(app.WaitUntil(
      [this] { return !app.ConsoleLines(Console::Level::Error).filter("Media Network is unsupported").isEmpty(); }));
  EXPECT_THAT(app.ConsoleLines(),
              AllOf(Contains(HasText("FollowButtonManager : Checking for Media")),
                    Contains(HasText("FollowButtonManager : Reset()")),
                    Contains(HasText("FollowButtonManager: Media Network is unsupported: facebook"))));
  EXPECT_FALSE(app.Shown("Follow Button"));

  ListThePageToVisit();
  // The first check ended without a button, so a new one is started against the changed list.
  Manager().CheckForMedia();
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Button"); }));
  EXPECT_EQ(TextOf("Follow Text"), "Facebook");
  EXPECT_EQ(TextOf("Follow Reward"), QString::number(kVisitPoints));
  app.Advance(0.5);
  app.Tap("Follow Button");
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Confirmation"); }));
  app.Advance(0.5);
  EXPECT_EQ(TextOf("Follow Message"),
            "You are about to leave the app to visit our Facebook page. Do you still want to proceed?");
  EXPECT_EQ(Manager().alertBanner->property("text"), "");
  EXPECT_FALSE(app.Shown("Follow Banner")) << "an empty banner takes no room";
  app.Screenshot("follow-visit-confirmation");

  app.Tap("Follow Open");
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Follow Thanks"); }, 20));
  app.Advance(0.5);
  EXPECT_EQ(TextOf("Follow Thanks Title"), "Thanks for visiting our page!");
  EXPECT_EQ(TextOf("Follow Thanks Amount"), QString::number(kVisitPoints));
  app.Screenshot("follow-visit-thanks");
  // The address was not handed over, yet the thanks above appeared and the console line below is
  // written: neither depends on the page having opened.
  EXPECT_THAT(app.Journal("url_opened"), IsEmpty());
  EXPECT_THAT(app.ConsoleLines(),
              Contains(HasText("FollowButtonManager: User opened url: ftp://example.org/keltrum?zorvo_code=")))
      << "written whether or not the address was handed over";
  // The line with the address ends its match at "zorvo_code=", and this makes sure that the code
  // itself is nowhere in the console.
  EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("K7Q2"))));
}

TEST_F(FollowManager, ARewardFoundWhileThePlayerIsAwayWaitsForTheReturn) {
  ListThePageToVisit();
  // The configuration is built by hand, so that the same one can be checked once without focus and
  // once with it.
  const auto config =
      UserRewardConfig::From(Auth::User().Snapshot(), CallableResult{ConfigAnnouncing("facebook", kVisitPoints)});
  TheDevice().GoHome();
  ASSERT_FALSE(Application::HasFocus());
  // As a set-up of the dashboard asks.
  app.ClearConsole();
  Manager().SetUpPoints(config);
  Manager().CheckForReward(config);
  // The reward is there, 120 points for a listed network, but without focus the check ends as if
  // there were none.
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("FollowButtonManager: Reward not found")));
  EXPECT_FALSE(Manager().RewardWindowVisible());
  EXPECT_FALSE(SceneObject::IsActiveSelf(Manager().loadScreen)) << "no wait is left on the screen";

  TheDevice().ComeBack();
  ASSERT_TRUE(Application::HasFocus());
  // The same configuration now opens the window, so the check made while away did not use the
  // reward up. SetUpPoints is not needed a second time.
  Manager().CheckForReward(config);
  EXPECT_TRUE(Manager().RewardWindowVisible());
}

TEST_F(FollowManager, ARewardOfNoPointsOrOfNoNetworkIsNotAnnounced) {
  ListThePageToVisit();
  // A balance from before a reward, which the dashboard would show while one waited.
  Preferences::SetInt(FollowButtonManager::kCurrentPointsPref, 7);
  // Each case lacks something an announcement needs: the first two have a network but 0 points,
  // the last has 120 points but no network.
  const std::pair<QString, int> cases[] = {{"facebook", 0}, {"instagram", 0}, {"", kVisitPoints}};
  for (const auto& [network, points] : cases) {
    SCOPED_TRACE(network.toStdString() + " " + std::to_string(points));
    // The answer has to be in place before the update below asks for it. RefreshUI then works with
    // the configuration that the update brought.
    functions.AnswerNext(UserDataManager::UserRewardConfigFunc, ConfigAnnouncing(network, points));
    app.Await(UserDataManager::Instance()->UpdateUserRewardConfig(true));
    // Clearing here ties the "Reward not found" line awaited below to this round, not to an
    // earlier one.
    app.ClearConsole();
    DashboardManager::Instance()->RefreshUI(false);
    ASSERT_TRUE(app.WaitUntil([this] { return !app.ConsoleLines().filter("Reward not found").isEmpty(); }));
    app.Advance(0.5);
    // The balance must be the player's current points and not the 7 stored above, since no reward
    // is waiting.
    EXPECT_EQ(TextOf("Balance"), Formatting::FormatZorvoPoints(Points()));
    EXPECT_FALSE(Manager().RewardWindowVisible());
    EXPECT_FALSE(app.Shown("Follow Busy"));
  }
}

TEST_F(FollowManager, ADashboardWithoutTheFeatureSaysSoAndShowsTheBalance) {
  SceneObject::Destroy(&Manager());
  // Destroy does not promise that the manager is gone at once, so the refresh waits until
  // IsCreated says so.
  ASSERT_TRUE(app.WaitUntil([] { return !FollowButtonManager::IsCreated(); }));
  app.ClearConsole();
  DashboardManager::Instance()->RefreshUI(false);
  // The missing manager is reported as an error, but the set-up still has to run to its end and
  // fill in the balance.
  ASSERT_TRUE(app.WaitUntil([this] { return !app.ConsoleLines().filter("SetupUI is complete").isEmpty(); }));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("DashboardManager: FollowButtonManager.Instance is null!")));
  EXPECT_EQ(TextOf("Balance"), Formatting::FormatZorvoPoints(Points()));
}

}  // namespace
