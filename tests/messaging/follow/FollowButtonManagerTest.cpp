#include <gtest/gtest.h>

#include "messaging/follow/FollowButtonManager.h"

namespace {

TEST(FollowButtonManager, FormatsANetworkNameWithOnlyItsFirstLetterInCapitals) {
  const std::pair<QString, QString> cases[] = {
      {"instagram", "Instagram"}, {"TIKTOK", "Tiktok"}, {"x", "X"}, {"", ""}, {"youTube", "Youtube"}};
  for (const auto& [name, shown] : cases) {
    EXPECT_EQ(FollowButtonManager::FormatNetworkName(name), shown) << name.toStdString();
  }
}

}  // namespace
