/*
 * Runs the avatar catalogue against the local backend: one download per run, lookup of the
 * profile's avatar, and retries after failures. The tests start the app through Driver, wait for
 * asynchronous results with Await and read the journal and the console to see what happened.
 * UserAvatarList is reached through Instance().
 */
#include <gmock/gmock.h>

#include "backend/auth/UserSnapshot.h"
#include "backend/startup/BackendManager.h"
#include "data/models/UserAvatarList.h"
#include "data/models/UserRewardConfig.h"
#include "local/backend/LocalFunctions.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

// Counts journal entries rather than trusting the returned data, as a repeated download could give
// an equal catalogue. Entries without a function name fall back to a default and don't match.
long AvatarCalls(const Driver& app) {
  return std::ranges::count_if(app.Journal("server_call"), [](const Json& call) {
    return call.value("function", "") == UserAvatarList::kLIST_AVATARS_FUNC;
  });
}

UserAvatarList::Avatars Download(Driver& app) {
  return app.Await(UserAvatarList::Instance()->DownloadAvatarsAsync());
}

TEST(UserAvatarList, TheCatalogueIsDownloadedOnceARun) {
  Driver app;
  app.Start();
  const auto catalogue = Download(app);
  ASSERT_FALSE(catalogue->empty());
  EXPECT_TRUE(std::ranges::all_of(*catalogue, &UserAvatar::IsValid));
  EXPECT_EQ(Download(app), catalogue);
  EXPECT_EQ(AvatarCalls(app), 1);
}

TEST(UserAvatarList, TheCurrentAvatarIsTheCataloguesEntryForTheProfilesPicture) {
  Driver app;
  app.Start();
  // Copied out, because the catalogue pointer returned by Download is a temporary.
  const UserAvatar first = Download(app)->front();
  // The ad unit list is there because UserRewardConfig refuses an answer without it.
  const auto configWith = [](const Json& extra) {
    Json answer = {{"adUnitIdList", Json::object()}};
    answer.update(extra);
    return UserRewardConfig::From(Auth::UserSnapshot::Guest(), CallableResult{answer});
  };
  // Just avatar_uri matters to the lookup; the other keys let the profile parse.
  const Json profile = {{"uid", "u_1"},
                        {"user_name", "u"},
                        {"display_name", "U"},
                        {"avatar_uri", first.Url().value_or("").toStdString()},
                        {"user_status", "User"},
                        {"created_at", "2026-01-01T00:00:00Z"},
                        {"user_name_updated_at", "2026-01-01T00:00:00Z"},
                        {"display_name_updated_at", "2026-01-01T00:00:00Z"}};
  auto* list = UserAvatarList::Instance();
  EXPECT_EQ(app.Await(list->GetCurrentAvatarAsync(configWith({{"profile", profile}}))), first);
  // Without a profile, or without a config at all, the result is a default avatar and not an
  // error.
  EXPECT_EQ(app.Await(list->GetCurrentAvatarAsync(configWith(Json::object()))), UserAvatar());
  EXPECT_EQ(app.Await(list->GetCurrentAvatarAsync(nullptr)), UserAvatar());
}

TEST(UserAvatarList, ThreeFailedAttemptsFailTheCallAndTheNextCallTriesAgain) {
  Driver app;
  app.Start();
  // The backend has to be ready before the failures are set up, so that the three failures meet
  // the three download attempts.
  ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
  dynamic_cast<LocalFunctions&>(FunctionsService::Get()).Link().FailNextCalls(3);
  app.ClearConsole();
  const auto download = UserAvatarList::Instance()->DownloadAvatarsAsync();
  // The waits add up to 2 + 4 = 6 seconds, so at 5.5 the last attempt is still to come.
  app.StepBy(5.5);
  EXPECT_FALSE(download.IsFinished()) << "waits 2 s after attempt 0 and 4 s after attempt 1";
  EXPECT_THAT([&] { app.Await(download); }, Fails<Error>("failed to fetch user avatars"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              IsSupersetOf({HasText("failed to fetch user avatars on attempt 0 due to"),
                            HasText("failed to fetch user avatars on attempt 1 due to"),
                            HasText("failed to fetch user avatars on attempt 2 due to")}));
  // The failure isn't kept: the three set failures are used up, and a new call downloads the
  // catalogue.
  EXPECT_FALSE(Download(app)->empty());
}

}  // namespace
