/*
 * Parses user profiles and checks the fields, the status rules, and which faults reject a profile
 * and which are tolerated. The base is the profile from the full reward answer; Without removes
 * keys, Patched replaces them, and Parse wraps the result as an answer would. Identity, names,
 * avatar, status and the three creation and update times are required, while the flag count and
 * the registration time may be absent. A staging build is stricter and wants every key.
 */
#include <gmock/gmock.h>

#include "data/models/Answers.h"
#include "data/models/UserProfile.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using namespace Answers;
using Status = UserProfile::UserStatus;

namespace {

const Json kProfile = FullRewardConfig()["profile"];

// Nests the profile under its key. From also takes a bare profile, which the first test checks
// directly.
std::shared_ptr<const UserProfile> Parse(const Json& profile) {
  return UserProfile::From(Json{{"profile", profile}});
}

/// The profile without the keys.
Json Without(std::initializer_list<const char*> keys) {
  // Works on a copy, so the shared sample stays whole for the other tests.
  Json profile = kProfile;
  for (const char* key : keys) profile.erase(key);
  return profile;
}

TEST(UserProfile, AFullProfileInLocalTime) {
  Driver app;
  const auto profile = Parse(kProfile);
  EXPECT_EQ(profile->Uid(), "Xq4r9TfLm2Pz7Wc8Nb3Kd1Yv");
  EXPECT_EQ(profile->UserName(), "cardshark_77");
  EXPECT_EQ(profile->DisplayName(), "Card Shark");
  EXPECT_EQ(profile->AvatarUrl(), "https://media.keltrum.example/avatars/7f3a9c2e.png");
  EXPECT_EQ(profile->Status(), Status::User);
  EXPECT_EQ(profile->FlagCount(), 0);
  EXPECT_EQ(profile->CreatedAt(), QDateTime({2025, 11, 3}, {9, 15, 42}, Qt::UTC));
  // The UTC comparison above matches by instant and would pass for any time spec, so local time is
  // checked separately.
  EXPECT_EQ(profile->CreatedAt().timeSpec(), Qt::LocalTime);
  EXPECT_EQ(profile->DisplayNameUpdatedAt(), QDateTime({2026, 1, 18}, {20, 4, 10, 512}, Qt::UTC));
  EXPECT_EQ(profile->RegisteredAt(), QDateTime({2025, 11, 3}, {9, 20, 5}, Qt::UTC));
  EXPECT_EQ(profile->ToString(),
            "Uid: Xq4r9TfLm2Pz7Wc8Nb3Kd1Yv, UserName: cardshark_77, DisplayName: Card Shark, "
            "Status: User");
  EXPECT_EQ(UserProfile::From(kProfile)->Uid(), profile->Uid());
  // A result holding a list gives a null pointer here, not an error, so callers of this overload
  // must check for null.
  EXPECT_EQ(UserProfile::From(CallableResult{Json::array()}), nullptr);
  EXPECT_EQ(UserProfile::From(CallableResult{kProfile})->Uid(), profile->Uid());
}

TEST(UserProfile, TheStatusIsUserUnlessItNamesAnother) {
  Driver app;
  // A text in user_status wins over status even when it names nothing known, and then means User.
  // Names match without regard to case or surrounding spaces, and "2" is read as the number of
  // Banned. A user_status that isn't a text is passed over: the number 2 leaves the choice to
  // status, and null with no status to turn to is an error.
  const std::vector<std::pair<const char*, const char*>> cases{
      {R"({"user_status": "", "status": "Banned"})", "User"},
      {R"({"status": "Banned"})", "Banned"},
      {R"({"user_status": "BANNED", "status": "User"})", "Banned"},
      {R"({"user_status": " new "})", "New"},
      {R"({"user_status": "2"})", "Banned"},
      {R"({"user_status": "Moderator"})", "User"},
      {R"({"user_status": 2, "status": "New"})", "New"},
      {R"({"status": ""})", "NullValueError: userStatus not valid"},
      {R"({"user_status": null})", "NullValueError: userStatus not valid"},
  };
  for (const auto& [patch, expected] : cases) {
    // Both keys are removed first; otherwise a status in the sample could decide the cases that
    // set just one of them.
    const Json profile = Patched(Without({"user_status", "status"}), patch);
    EXPECT_EQ(Outcome([&] { return EnumName(Parse(profile)->Status()); }), expected) << patch;
  }
}

TEST(UserProfile, InvalidProfilesFail) {
  Driver app;
  // The error type depends on the field and the fault: a missing uid reports the whole profile as
  // unparsable, while a uid of the wrong kind names the field. For times, a text that isn't a date
  // gives an argument error, but a number gives a cast error. That holds even for the optional
  // registered_at.
  const std::vector<std::pair<Json, const char*>> cases{
      {Without({"uid"}), "ArgumentError: could not parse user profile from data"},
      {nullptr, "ArgumentError: could not parse user profile from data"},
      {Patched(kProfile, R"({"uid": 42})"), "ArgumentError: uid not valid"},
      {Patched(kProfile, R"({"uid": null})"), "ArgumentError: uid not valid"},
      {Without({"user_name"}), "NullValueError: userName not valid"},
      {Patched(kProfile, R"({"display_name": 3})"), "NullValueError: displayName not valid"},
      {Patched(kProfile, R"({"avatar_uri": null})"), "NullValueError: avatarUrl not valid"},
      {Without({"created_at"}), "ArgumentError: couldn't parse created_at"},
      {Patched(kProfile, R"({"user_name_updated_at": "last week"})"), "ArgumentError: couldn't parse user_name"},
      {Patched(kProfile, R"({"display_name_updated_at": null})"), "ArgumentError: couldn't parse display_name"},
      {Patched(kProfile, R"({"created_at": 1762161342000})"), "InvalidCastError: 'created_at'"},
      {Patched(kProfile, R"({"registered_at": 1762161342000})"), "InvalidCastError: 'registered_at'"},
      {Patched(kProfile, R"({"flag_count": "many"})"), "FormatError: 'flag_count'"},
      {"cardshark_77", "InvalidCastError"},
  };
  for (const auto& [profile, expected] : cases) {
    EXPECT_THAT(Outcome([&] { return Parse(profile)->ToString(); }), StartsWith(expected)) << profile.dump();
  }
}

TEST(UserProfile, LooseFieldsAreKeptOrLeftOut) {
  Driver app;
  // The malformed avatar address is kept as sent and logged. An unreadable registration text is
  // dropped, with the same result as a missing key.
  const auto profile = Parse(Patched(Without({"flag_count"}), R"({"avatar_uri": "avatars/7f3a.png",
                                                                  "user_name": "", "registered_at": "soon"})"));
  EXPECT_EQ(profile->AvatarUrl(), "avatars/7f3a.png");
  EXPECT_EQ(profile->UserName(), "");
  EXPECT_EQ(profile->FlagCount(), 0);
  EXPECT_EQ(profile->RegisteredAt(), std::nullopt);
  EXPECT_EQ(Parse(Without({"registered_at"}))->RegisteredAt(), std::nullopt);
  // Exactly one error line is expected, so the dropped registration time and the second parse must
  // not log errors.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("UserProfile: avatar uri 'avatars/7f3a.png' is malformed")));
}

TEST(UserProfile, AStagingBuildRejectsAProfileWithoutEveryKey) {
  Driver app({.build = {.isStaging = true}});
  // flag_count is optional elsewhere, yet in staging its absence counts too. The keys are gathered
  // into one log line before the throw.
  EXPECT_THAT([] { Parse(Without({"flag_count", "created_at"})); },
              Fails<ArgumentError>("could not parse profile from data"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("profile is missing keys: flag_count,created_at")));
  EXPECT_EQ(Parse(kProfile)->UserName(), "cardshark_77");
}

}  // namespace
