/*
 * Checks that the ad unit ids in the server's settings reach a caller unchanged, over plain calls
 * and through the app's own client code. The same ids are served by two functions, one of which
 * works before sign-in, and both must agree.
 */
#include <gmock/gmock.h>

#include "ads/config/AdUnitConfig.h"
#include "backend/functions/CloudFunctions.h"
#include "data/user_data/UserDataManager.h"
#include "local/server/ServerHarness.h"
#include "support/Driver.h"

using namespace testing;

namespace {

TEST(GameAdUnitIdList, AnswersAnyCallerWithTheRewardConfigurationsIds) {
  ServerHarness server({}, {{"adUnits", {{"rewarded", "r-7"}, {"interstitial", "NA"}, {"banner", "b-2"}}}});
  const Json expected = {{"rewarded", "r-7"}, {"interstitial", "NA"}, {"banner", "b-2"}};

  // The app asks before anybody has signed in, signed for no uid.
  const auto anonymous = server.Call("getGameAdUnitIdList", Json::object());
  ASSERT_EQ(anonymous.status, 200) << anonymous.body.dump();
  EXPECT_EQ(anonymous.Result(), expected);

  const auto guest = server.NewGuest();
  EXPECT_EQ(server.Call("getGameAdUnitIdList", Json::object(), &guest).Result(), expected);
  EXPECT_EQ(server.Call("zorvosdk-userRewardConfig", Json::object(), &guest).Result()["adUnitIdList"], expected);
}

// The settings are read in the harness's constructor, so a number in place of a text must throw
// there, with the path of the setting in the message.
TEST(GameAdUnitIdList, ASettingsFileWhoseIdIsNoTextStopsTheStart) {
  try {
    ServerHarness broken({}, {{"adUnits", {{"banner", 7}}}});
    ADD_FAILURE() << "the server started";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("adUnits/banner must be a text"));
  }
}

TEST(GameAdUnitIdList, ReachesTheAppBeforeSignInAndAgreesWithItsRewardConfiguration) {
  // Runs the real app against a local server with its default ids.
  Driver app;
  app.Boot();
  // As the app asks at start: without waiting for the backend, without tracking fields and without a uid.
  const CloudFunctions::Options bare{.WaitUntilBackendReady = false, .InsertTrackingData = false, .InsertUid = false};
  const auto answer = app.Await(CloudFunctions::CallHttpsFunctionAsync("getGameAdUnitIdList", {}, bare));
  const AdUnitConfig fetched = AdUnitConfig::From(answer.Data);
  EXPECT_EQ(fetched, AdUnitConfig("local-rewarded", "local-interstitial", "local-banner"));

  const auto rewardConfig = app.Await(UserDataManager::Instance()->GetUserRewardConfig(true), 60);
  ASSERT_TRUE(rewardConfig);
  // The app parses the two answers separately; equal results mean that ads keep their ids after
  // sign-in.
  EXPECT_EQ(rewardConfig->AdUnits(), fetched);
}

}  // namespace
