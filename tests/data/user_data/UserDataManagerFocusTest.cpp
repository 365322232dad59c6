// A player who comes back to the app finds the reward configuration fetched again, but a return from an ad is none.
#include "ads/mediator/AdMediator.h"
#include "data/user_data/UserDataManager.h"
#include "roads/ReturningPlayer.h"
#include "roads/RoadChecks.h"
#include "support/LocalAds.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

namespace {

using testing::Contains;
using testing::Not;

/// Long enough for a fetch that a return starts to have gone out.
constexpr double kSettleSeconds = 2;

struct UserDataManagerFocus : ReturningPlayer, testing::Test {
  int RewardConfigCalls() const {
    return static_cast<int>(std::ranges::count_if(app.Journal("server_call"), [](const Json& call) {
      return call.value("function", "") == UserDataManager::UserRewardConfigFunc;
    }));
  }

  /// The number of fetches that going home and coming back made.
  int CallsOfAReturn() {
    const int before = RewardConfigCalls();
    TheDevice().GoHome();
    app.Advance(1);
    TheDevice().ComeBack();
    app.Advance(kSettleSeconds);
    return RewardConfigCalls() - before;
  }

  Driver app{{.profile = profile.path(), .ads = true}};
};

TEST_F(UserDataManagerFocus, EveryReturnButTheFirstFetchesTheConfigurationAgainAndAReturnFromAnAdDoesNot) {
  app.Start();
  ASSERT_TRUE(app.WaitUntil(LocalAds::AreFullScreenAdsLoaded, 10));
  EXPECT_EQ(CallsOfAReturn(), 0) << "the first focus after the start";
  EXPECT_EQ(CallsOfAReturn(), 1);
  EXPECT_EQ(CallsOfAReturn(), 1);

  app.Tap("Play");
  ASSERT_TRUE(app.WaitUntil([] { return LocalAds::Mediation().IsShowingAd(); }));
  ASSERT_FALSE(Application::HasFocus()) << "the ad covers the app";
  app.Advance(LocalAdMediation::kRewardedSeconds);
  app.ClearConsole();
  app.Tap("Close Ad");
  ASSERT_TRUE(app.WaitUntil(RoadChecks::IsPlaying));
  app.Advance(kSettleSeconds);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("UserDataManager: application is now focused.")));
  EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("UserDataManager: UpdateUserRewardConfig()"))));
}

}  // namespace
