#include "data/models/Answers.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/Find.h"
#include "support/Driver.h"
#include "ui/widgets/ZorvoPointsDashboardDisplay.h"

namespace {

class PointsDisplay : public testing::Test {
 protected:
  PointsDisplay() { app.Start(Driver::kEmptyScene); }

  ZorvoPointsDashboardDisplay& Make(bool listens) {
    QQuickItem* display = app.Instantiate(QString(R"(
      Item {
        Label { id: points; objectName: "Points"; text: "unset" }
        Item { id: coin }
        ZorvoPointsDashboardDisplay { listenToUserRewardConfigUpdates: %1; pointsText: points; zorvoCoin: coin }
      })")
                                              .arg(listens ? "true" : "false"));
    label = Find::AtPath(display, "Points");
    return *Find::InChildren<ZorvoPointsDashboardDisplay>(display);
  }

  static std::shared_ptr<UserRewardConfig> Config() {
    return UserRewardConfig::From(Answers::StandardUser("player"), Answers::Answer(Answers::FullRewardConfig()));
  }

  QString Shown() const { return label->property("text").toString(); }

  Driver app;
  QPointer<QQuickItem> label;
};

TEST_F(PointsDisplay, AFollowingDisplayShowsTheBalanceOfEachUpdateAndAMarkWithoutOne) {
  Make(true);
  EXPECT_EQ(Shown(), "?") << "before the first fetch";
  UserDataManager::UserRewardConfigUpdated.Raise(Config());
  EXPECT_EQ(Shown(), "48 250");
  UserDataManager::UserRewardConfigUpdated.Raise(nullptr);
  EXPECT_EQ(Shown(), "?");
}

TEST_F(PointsDisplay, AnOwnedDisplayShowsOnlyWhatItsOwnerWrites) {
  ZorvoPointsDashboardDisplay& display = Make(false);
  UserDataManager::UserRewardConfigUpdated.Raise(Config());
  EXPECT_EQ(Shown(), "unset");
  for (const auto& [points, text] : {std::pair{0, "0"}, {1234567, "1 234 567"}, {-5, "-5"}}) {
    display.SetPoints(points);
    EXPECT_EQ(Shown(), text);
  }
  display.SetUnknown();
  EXPECT_EQ(Shown(), "?");

  display.SetCoinVisible(false);
  EXPECT_FALSE(display.CoinVisible());
  bool hasFaded = false;
  display.Fade(0, 1, 0.5, [&] { hasFaded = true; });
  EXPECT_EQ(display.Item()->opacity(), 0);
  ASSERT_TRUE(app.WaitUntil([&] { return hasFaded; }, 1));
  EXPECT_EQ(display.Item()->opacity(), 1);
}

}  // namespace
