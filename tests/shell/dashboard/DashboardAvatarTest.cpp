/*
 * Runs the dashboard and compares the avatar on its account button with the profile in the cached
 * reward configuration. The first test reads the avatar that the dashboard comes up with, taps the
 * button, then registers another avatar on the server and refreshes the cache, so that the change
 * reaches the button through the configuration's update. The second answers the fetch with an
 * address that cannot be used and checks that the rest of the setup still completes.
 */
#include "accounts/profile/UserAvatarHandler.h"
#include "data/models/UserAvatarList.h"
#include "shell/dashboard/DashboardApp.h"

using namespace testing;

namespace {

const UserAvatarHandler& Avatar(DashboardApp& dashboard) {
  return *dashboard.Manager().settingsButtonAvatar;
}

UserAvatar ProfileAvatar() {
  const auto config = UserDataManager::Instance()->GetUserRewardConfigCachedValue();
  return UserAvatar::FromProfile(config ? config->Profile().get() : nullptr);
}

TEST(DashboardAvatar, TheAccountButtonShowsTheProfilesAvatarAndEachNewOneAndOpensTheAccountView) {
  DashboardApp dashboard;
  dashboard.Open();
  Driver& app = dashboard.app;
  ASSERT_TRUE(app.WaitUntil([&] { return !Avatar(dashboard).ShownSprite().IsNull(); }, 10));
  EXPECT_EQ(Avatar(dashboard).AvatarInfo(), ProfileAvatar());
  app.Step(30);
  app.Screenshot("dashboard-avatar-button");

  app.Tap(SceneObject::WorldPosition(app.Shown("Account Button")));
  EXPECT_THAT(app.ConsoleLines().filter("Account Settings Button pressed"), Not(IsEmpty()));

  const UserAvatar other = app.Await(UserAvatarList::Instance()->DownloadAvatarsAsync())->back();
  const auto& otherHash = other.AvatarHash();
  // FAIL returns from the test, so the dereference of the hash below is reached only when there is
  // one.
  if (!otherHash) FAIL() << "an avatar of the catalogue has a hash";
  const auto profile = UserDataManager::Instance()->GetUserRewardConfigCachedValue()->Profile();
  app.Await(CloudFunctions::CallHttpsFunctionAsync(
      "zorvosdk-registerProfile",
      std::make_shared<Json>(Json{
          {"user_name", profile->UserName()}, {"display_name", profile->DisplayName()}, {"avatar_hash", *otherHash}})));
  app.Await(UserDataManager::Instance()->UpdateUserRewardConfig(true));
  EXPECT_EQ(Avatar(dashboard).AvatarInfo(), other) << "on the configuration's update";
  // The button takes over the new avatar's details at once, while its picture may still be
  // downloading; the sprite is read only after that has ended.
  ASSERT_TRUE(app.WaitUntil([&] { return !Avatar(dashboard).IsDownloading(); }, 10));
  EXPECT_FALSE(Avatar(dashboard).ShownSprite().IsNull());
}

TEST(DashboardAvatar, APictureAddressThatIsNoAddressShowsTheUnavailablePictureAndTheSetupGoesOn) {
  DashboardApp dashboard;
  dashboard.StartServices();
  dashboard.AnswerNextRewardConfig(R"({"profile": {"avatar_uri": "avatars/broken.png"}})");
  dashboard.LoadDashboard();
  ASSERT_TRUE(dashboard.app.WaitUntil([&] { return dashboard.setups > 0; }));
  EXPECT_TRUE(dashboard.IsShown("Play With Ad")) << "the setup went on";
  EXPECT_TRUE(Avatar(dashboard).ShownSprite().IsNull());
  EXPECT_EQ(Avatar(dashboard).AvatarInfo(), UserAvatar());
  EXPECT_THAT(dashboard.app.ConsoleLines(Console::Level::Error), Contains(HasText("DashboardManager/ShowAvatar")));
}

}  // namespace
