#include <gmock/gmock.h>

#include "local/server/ServerHarness.h"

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

TEST(GameAdUnitIdList, ASettingsFileWhoseIdIsNoTextStopsTheStart) {
  try {
    ServerHarness broken({}, {{"adUnits", {{"banner", 7}}}});
    ADD_FAILURE() << "the server started";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("adUnits/banner must be a text"));
  }
}

}  // namespace
