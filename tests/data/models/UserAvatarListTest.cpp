#include <gmock/gmock.h>

#include "data/models/Answers.h"
#include "data/models/UserAvatarList.h"
#include "data/models/UserProfile.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using namespace Answers;

namespace {

struct Picture : IProfile {
  QString url;
  QString AvatarUrl() const override { return url; }
};

std::vector<UserAvatar> Expand(const char* category) {
  return UserAvatarList::ExpandCategory(Json::parse(category));
}

TEST(UserAvatar, AnAvatarNeedsAHashAndAnAbsoluteUrl) {
  const UserAvatar avatar("cats", "7f3a", "https://media.keltrum.example/avatars/7f3a.png");
  EXPECT_EQ(avatar.Category(), "cats");
  EXPECT_TRUE(avatar.IsValid());
  EXPECT_EQ(UserAvatar("7f3a", "https://elsewhere.example/7f3a.webp").Category(), "");
  EXPECT_EQ(avatar, UserAvatar("7f3a", "https://elsewhere.example/7f3a.webp"));
  EXPECT_EQ(qHash(avatar), qHash(UserAvatar("7f3a", "https://elsewhere.example/7f3a.webp")));
  EXPECT_NE(avatar, UserAvatar());
  EXPECT_FALSE(UserAvatar().IsValid());
  EXPECT_EQ(qHash(UserAvatar()), 0U);

  EXPECT_THAT([] { UserAvatar(std::nullopt, "h", "https://a.example/h.png"); }, Fails<ArgumentNullError>("category"));
  EXPECT_THAT([] { UserAvatar("c", std::nullopt, std::nullopt); }, Fails<ArgumentNullError>("avatarHash"));
  EXPECT_THAT([] { UserAvatar("c", "h", std::nullopt); }, Fails<ArgumentNullError>("url"));
  EXPECT_THAT([] { UserAvatar("c", "", "https://a.example/h.png"); },
              Fails<ArgumentError>("avatarHash cannot be null"));
  EXPECT_THAT([] { UserAvatar("c", "h", "avatars/h.png"); },
              Fails<ArgumentError>("could not create valid uri from 'avatars/h.png'"));
}

TEST(UserAvatar, AProfilesPictureNamesItsAvatar) {
  Picture picture;
  EXPECT_EQ(UserAvatar::FromProfile(nullptr), UserAvatar());
  EXPECT_EQ(UserAvatar::FromProfile(&picture), UserAvatar());
  picture.url = "https://media.keltrum.example/avatars/7f3a9c2e.png";
  const UserAvatar avatar = UserAvatar::FromProfile(&picture);
  EXPECT_EQ(avatar.AvatarHash(), "7f3a9c2e");
  EXPECT_EQ(avatar.Url(), picture.url);
  EXPECT_EQ(avatar.Category(), "");
  EXPECT_EQ(UserAvatar::HashOf(picture.url), "7f3a9c2e");

  // The catalogue lookup cuts the whole address, query and all; the profile's avatar only its path.
  picture.url = "https://media.keltrum.example/avatars/7f3a9c2e.png?v=1.2";
  EXPECT_EQ(UserAvatar::FromProfile(&picture).AvatarHash(), "7f3a9c2e");
  EXPECT_EQ(UserAvatar::HashOf(picture.url), "7f3a9c2e.png?v=1");

  picture.url = "avatars/7f3a9c2e.png";
  EXPECT_THAT([&] { UserAvatar::FromProfile(&picture); }, Fails<FormatError>("Invalid URI"));
  picture.url = "https://media.keltrum.example/avatars/";
  EXPECT_THAT([&] { UserAvatar::FromProfile(&picture); },
              Fails<FormatError>("failed to parse hash from profile uri 'https://media.keltrum.example/avatars/'"));
}

TEST(UserAvatarList, ACategoryIsSortedAndLeavesOutAvatarsWithoutAKey) {
  Driver app;
  const auto avatars = Expand(R"({"category": "cats", "avatars": [
      {"hash": "c", "url": "https://a.example/c.png", "sort": 3},
      {"hash": "a", "url": "https://a.example/a.png", "sort": "1"},
      {"hash": "x", "url": "https://a.example/x.png"},
      {"hash": "b", "url": "https://a.example/b.png", "sort": 1},
      {"hash": 5, "url": "https://a.example/y.png", "sort": 0}]})");
  EXPECT_THAT(avatars, ElementsAre(Property(&UserAvatar::AvatarHash, "a"), Property(&UserAvatar::AvatarHash, "b"),
                                   Property(&UserAvatar::AvatarHash, "c")));
  EXPECT_EQ(avatars[0].Category(), "cats");
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("couldn't parse an avatar in category 'cats' due to missing sort key"),
                          HasText("couldn't parse an avatar in category 'cats' due to 'hash' holds an integer")));
  EXPECT_THAT(Expand(R"({"category": "dogs", "avatars": null})"), IsEmpty());
  EXPECT_THAT(Expand(R"({"category": null, "avatars": {"a": 1}})"), IsEmpty());
}

TEST(UserAvatarList, AnUnusableAvatarFailsTheWholeCatalogue) {
  Driver app;
  const std::vector<std::pair<const char*, const char*>> cases{
      {R"({"category": "cats"})", "ArgumentError: missing avatars key"},
      {R"({"avatars": []})", "ArgumentError: missing category key"},
      {R"({"category": 4, "avatars": []})", "InvalidCastError: 'category'"},
      {R"({"category": "cats", "avatars": ["a"]})", "InvalidCastError"},
      {R"({"category": "cats", "avatars": [{"hash": null, "url": "https://a.example/a.png", "sort": 1}]})",
       "ArgumentNullError: avatarHash"},
      {R"({"category": null, "avatars": [{"hash": "a", "url": "https://a.example/a.png", "sort": 1}]})",
       "ArgumentNullError: category"},
      {R"({"category": "cats", "avatars": [{"hash": "", "url": "https://a.example/a.png", "sort": 1}]})",
       "ArgumentError: avatarHash cannot be null"},
      {R"({"category": "cats", "avatars": [{"hash": "a", "url": "a.png", "sort": 1}]})",
       "ArgumentError: could not create valid uri from 'a.png'"},
      {R"(["cats"])", "InvalidCastError"},
  };
  for (const auto& [category, expected] : cases) {
    EXPECT_THAT(Outcome([&] { return QString::number(Expand(category).size()); }), StartsWith(expected)) << category;
  }
}

TEST(UserAvatarList, TheCategoriesOfAnAnswer) {
  EXPECT_EQ(UserAvatarList::CategoriesOf(Json::parse(R"({"categories": [{"category": "cats"}]})")).size(), 1U);
  EXPECT_EQ(UserAvatarList::CategoriesOf(Json::parse(R"({"categories": null})")), Json::array());
  EXPECT_EQ(UserAvatarList::CategoriesOf(Json::parse(R"({"categories": {"cats": []}})")), Json::array());
  EXPECT_THAT([] { UserAvatarList::CategoriesOf(Json::object()); }, Fails<KeyNotFoundError>("missing categories key"));
  EXPECT_THAT([] { UserAvatarList::CategoriesOf(Json::array()); }, Fails<InvalidCastError>());
}

}  // namespace
