/*
 * Checks a player's message centre from two sides: the counts and popups in the reward
 * configuration, and the pages below `/nc/` that show the messages. Reading the configuration
 * changes nothing, while opening the home page or a popup with `popupSeen` marks messages as seen.
 * The tests therefore read the centre before and after a page and compare. Whether a new player
 * gets messages at all depends on the settings in force when the player is made.
 */
#include <gmock/gmock.h>

#include "local/server/ServerHarness.h"

using namespace testing;

namespace {

const Json kFirstMessages = {{"messages", {{"firstMessages", true}}}};

// Uses `at`, so a reply without a centre throws and fails the test instead of passing on an empty
// value.
Json CentreOf(ServerHarness& server, const ServerHarness::Session& player) {
  const auto reply = server.Call("zorvosdk-userRewardConfig", Json::object(), &player);
  EXPECT_EQ(reply.status, 200) << reply.body.dump();
  return reply.Result().at("notificationCenter");
}

TEST(MessagePages, ANewPlayerFindsAWelcomeAGiftAndAMultiplierTheFirstTwoAsPopups) {
  ServerHarness server({}, kFirstMessages);
  const auto player = server.NewGuest();
  const Json centre = CentreOf(server, player);
  // The multiplier counts as new but is not offered as a popup, hence three messages and two
  // popups.
  EXPECT_EQ(centre.at("newMessages"), 3);
  ASSERT_EQ(centre.at("popupMessages").size(), 2u);
  std::vector<std::string> types;
  for (const auto& [key, popup] : centre.at("popupMessages").items()) {
    // Popups are keyed by their message number written as text, the form that the lookup by `mid`
    // in the next test relies on.
    EXPECT_EQ(key, std::to_string(popup.at("mid").get<int>()));
    types.push_back(popup.at("type"));
  }
  EXPECT_THAT(types, ElementsAre("welcome", "gift")) << "oldest first";
  EXPECT_EQ(CentreOf(server, player), centre) << "made once";

  const auto home = server.Get("/nc/", player.idToken);
  EXPECT_EQ(home.status, 200);
  EXPECT_THAT(home.text.toStdString(), HasSubstr("Welcome to Keltrum Solitaire!"));
  EXPECT_THAT(home.text.toStdString(), HasSubstr("redeemZorvoPointsGift"));
  EXPECT_THAT(home.text.toStdString(), HasSubstr("activateMultiplier"));
  EXPECT_THAT(home.text.toStdString(), HasSubstr("window.appBridge.postMessage"));
  EXPECT_EQ(CentreOf(server, player).at("newMessages"), 0) << "the home page shows them all";
}

TEST(MessagePages, APopupSeenIsNotOfferedAgainAndOnlyItsOwnPlayerSeesIt) {
  ServerHarness server({}, kFirstMessages);
  const auto player = server.NewGuest("device-1");
  const auto other = server.NewGuest("device-2");
  const int mid = CentreOf(server, player).at("popupMessages").begin()->at("mid");
  const QString path = QString("/nc/popup/%1/").arg(mid);

  // A missing, forged or empty token gives 401. A valid token of another player gives 404, as for
  // a message that does not exist. The count of two afterwards shows that none of these requests
  // marked the popup, though they asked for it.
  EXPECT_EQ(server.Get(path + "?popupSeen=true").status, 401) << "without a token";
  EXPECT_EQ(server.Get(path + "?popupSeen=true", "forged.token.value").status, 401);
  EXPECT_EQ(server.Get("/nc/", "").status, 401);
  EXPECT_EQ(server.Get(path + "?popupSeen=true", other.idToken).status, 404) << "another player's message";
  EXPECT_EQ(CentreOf(server, player).at("popupMessages").size(), 2u);

  const auto push = server.Get(QString("/nc/push/%1/").arg(mid), player.idToken);
  EXPECT_EQ(push.status, 200);
  EXPECT_EQ(CentreOf(server, player).at("popupMessages").size(), 2u) << "a push page marks nothing";

  // The owner's own token and `popupSeen=true` together take this one message off the offer, and
  // the other popup stays.
  const auto popup = server.Get(path + "?action=ncPopupDeepLink&mid=1&popupSeen=true&type=welcome", player.idToken);
  EXPECT_EQ(popup.status, 200);
  EXPECT_THAT(popup.text.toStdString(), HasSubstr("updateUserRewardConfig"));
  const Json after = CentreOf(server, player);
  EXPECT_EQ(after.at("popupMessages").size(), 1u);
  EXPECT_FALSE(after.at("popupMessages").contains(std::to_string(mid)));

  // With a valid token, a number that is no number, an absent message and an unknown kind of page
  // are all not found.
  for (const char* unknown : {"/nc/popup/x/", "/nc/popup/99999/", "/nc/other/1/"}) {
    EXPECT_EQ(server.Get(unknown, player.idToken).status, 404) << unknown;
  }
}

TEST(MessagePages, APlayerWhoStartedWithoutTheFirstMessagesHasAnEmptyCentre) {
  ServerHarness server({}, {{"messages", {{"firstMessages", false}}}});
  const auto player = server.NewGuest();
  // Compares the whole centre, so the popups must be an empty object rather than null or missing.
  EXPECT_EQ(CentreOf(server, player), Json({{"newMessages", 0}, {"popupMessages", Json::object()}}))
      << "a player who started without the first messages never gets them";
}

TEST(MessagePages, TheDeviceLabsServerQueuesNoFirstMessagesUnlessItsSettingsAskForThem) {
  for (const Json& settings : {Json::object(), kFirstMessages}) {
    ServerHarness server({}, settings);
    // Has to come before the guest is made, as the messages are decided for a new player. Empty
    // settings then give no popups, and settings that ask for the messages give the usual two.
    server.ServeDeviceLab();
    const auto player = server.NewGuest();
    EXPECT_EQ(CentreOf(server, player).at("popupMessages").size(), settings.empty() ? 0u : 2u) << settings.dump();
  }
}

}  // namespace
