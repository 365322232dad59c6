/*
 * Checks the cheats that grant or fake a finished level, and the button that offers them, in
 * production and in staging builds. The tests of the cheats start the whole app, call a cheat and
 * wait for its finished signal; the journal of server calls then tells a real grant from a display
 * that is merely played. The button's tests place it from QML text in an empty scene and read its
 * visibility, its values and the state of the buttons it turns off.
 */
#include "devtools/cheats/LevelCompleteCheatButton.h"
#include "devtools/cheats/ZorvoSdkCheats.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/SceneObject.h"
#include "game/rewards/PointsAnimation.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

constexpr auto kLevelComplete = "zorvosdk-levelComplete";

// An entry without a function name counts as an empty name and so does not match. The staging
// tests take the count before a cheat and compare it with the count afterwards.
long ServerCalls(const Driver& app, const std::string& function) {
  return std::ranges::count_if(app.Journal("server_call"),
                               [&](const Json& call) { return call.value("function", "") == function; });
}

/// Counts the cheats' `finishedReward`.
struct Cheats {
  // The signal is connected before any cheat is called, so one that is sent at once is counted
  // too. The connection holds this object's address, so the object has to stay in place while the
  // cheats can still signal.
  explicit Cheats(Driver& app) : cheats(Find::On<ZorvoSdkCheats>(app.Instantiate("Item { ZorvoSdkCheats {} }"))) {
    QObject::connect(cheats, &ZorvoSdkCheats::finishedReward, [this] { ++finished; });
  }
  ZorvoSdkCheats* cheats;
  int finished = 0;
};

TEST(ZorvoSdkCheats, AProductionBuildRefusesEveryCheat) {
  Driver app;
  app.Start();
  Cheats cheats(app);
  app.ClearConsole();

  // The console was cleared just before, so the refusal must be the only error line. Two seconds
  // then pass without a finished signal.
  cheats.cheats->RewardUserWithLevelComplete(3);
  app.StepBy(2);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre(HasText("no cheating in prod builds")));
  EXPECT_EQ(cheats.finished, 0);

  // Unlike the real cheat, the refused fake one still signals that it finished, so a caller
  // waiting for the signal goes on.
  cheats.cheats->RewardUserWithFakeLevelComplete(1);
  ASSERT_TRUE(app.WaitUntil([&] { return cheats.finished == 1; }));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("not enabled for prod builds")));
  EXPECT_FALSE(app.Shown("Oops!"));
  EXPECT_EQ(ServerCalls(app, kLevelComplete), 0);
}

TEST(ZorvoSdkCheats, InStagingARealLevelCompleteIsGrantedByTheServerAndPlaysTheRewardDisplay) {
  Driver app({.build = {.isStaging = true}});
  app.Start();
  ASSERT_TRUE(PointsAnimation::IsCreated());
  Cheats cheats(app);
  const long before = ServerCalls(app, kLevelComplete);

  // A count of zero throws to the caller and must reach no server: the calls counted at the end
  // are the two of the next cheat alone.
  EXPECT_THAT([&] { cheats.cheats->RewardUserWithLevelComplete(0); },
              Fails<ArgumentOutOfRangeError>("howMany is <= 0"));
  cheats.cheats->RewardUserWithLevelComplete(2);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("Cheating level complete (2 times)...")));
  ASSERT_TRUE(app.WaitUntil([] { return PointsAnimation::Instance()->IsBusyPlayingAnimation(); }));
  ASSERT_TRUE(app.WaitUntil([&] { return cheats.finished == 1; }, 60));
  // Two levels make two server calls but a single finished signal.
  EXPECT_EQ(ServerCalls(app, kLevelComplete) - before, 2);
  EXPECT_FALSE(app.Shown("Oops!"));
}

TEST(ZorvoSdkCheats, InStagingAFakeLevelCompleteOnlyPlaysTheDisplayAndTheCashOutCheatsEndInTheStockAlert) {
  Driver app({.build = {.isStaging = true}});
  app.Start();
  Cheats cheats(app);
  const long before = ServerCalls(app, kLevelComplete);

  cheats.cheats->RewardUserWithFakeLevelComplete(0.5);
  ASSERT_TRUE(app.WaitUntil([] { return PointsAnimation::Instance()->IsBusyPlayingAnimation(); }));
  ASSERT_TRUE(app.WaitUntil([&] { return cheats.finished == 1; }, 60));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("celebration 3, streak tier 0, 1 points x 1,")));
  // The count has not moved since before the cheat, so the display ran without a grant.
  EXPECT_EQ(ServerCalls(app, kLevelComplete), before);

  cheats.cheats->RewardUserWithFakeLevelCompleteCashoutAlreadyFull();
  // The signal comes although the cheat ends in an alert, so the count goes from 1 to 2.
  ASSERT_TRUE(app.WaitUntil([&] { return cheats.finished == 2; }));
  EXPECT_TRUE(app.Shown("Oops!"));
  app.Tap("Okay");
}

// The alias gives the test a handle on the cheat button. Hiding for a lack of a points display is
// switched off, which leaves the build as the reason for the button being hidden.
constexpr auto kCheatButton = R"(
    Item {
        property alias cheat: cheat
        AbstractButton { id: first; objectName: "First" }
        AbstractButton { id: second; objectName: "Second" }
        Item {
            LevelCompleteCheatButton { id: cheat; buttonsToDisable: [first, second]; hideIfPointsAnimationDoesNotExist: false }
        }
    })";

TEST(LevelCompleteCheatButton, AProductionBuildHidesItAndARefusedPressTurnsTheButtonsOffForASecond) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  QQuickItem* root = app.Instantiate(kCheatButton);
  auto* cheat = root->property("cheat").value<LevelCompleteCheatButton*>();
  app.Step();
  EXPECT_FALSE(cheat->Item()->isVisible());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("LevelCompleteCheat not enabled for prod builds")));

  auto* first = qobject_cast<AbstractButton*>(Find::AtPath(root, "First"));
  // A QPointer, because this button is destroyed while it is turned off.
  QPointer<QQuickItem> second = Find::AtPath(root, "Second");
  ASSERT_TRUE(first && second);
  // The cheat button is hidden, so the press is a direct call. One of the two buttons then goes
  // away before the second is over, and turning the other on again must still work.
  cheat->OnPressed();
  SceneObject::Destroy(second);
  // 0.9 seconds is just short of the second and 0.9 + 0.2 = 1.1 is just past it, so the two checks
  // enclose the moment of release.
  app.Advance(0.9);
  EXPECT_FALSE(first->IsInteractable());
  app.Advance(0.2);
  EXPECT_TRUE(first->IsInteractable());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("only available in staging builds")));
}

TEST(LevelCompleteCheatButton, InStagingItKeepsItsValuesInRangeAndWaitsForAPointsDisplay) {
  Driver app({.build = {.isStaging = true}});
  app.Start(Driver::kEmptyScene);
  QQuickItem* root = app.Instantiate(R"(
      Item {
          property alias cheat: cheat
          LevelCompleteCheatButton {
              id: cheat
              numLevelCompletes: 0; celebrationLevel: 7; tierLevel: -2; fakePointAmount: 0
              oldQuestProgress: -1; questMaxProgress: 0; currentStreakPoints: -5
          }
      })");
  auto* cheat = root->property("cheat").value<LevelCompleteCheatButton*>();
  app.Step();
  // Values out of range move to the nearest limit: 7 celebrations become 3, a tier of -2 becomes
  // 0, and a count of 0 becomes 1.
  EXPECT_EQ(cheat->NumLevelCompletes(), 1);
  EXPECT_EQ(cheat->CelebrationLevel(), 3);
  EXPECT_EQ(cheat->TierLevel(), 0);
  EXPECT_EQ(cheat->FakePointAmount(), 1);
  EXPECT_EQ(cheat->OldQuestProgress(), 0);
  EXPECT_EQ(cheat->QuestMaxProgress(), 1);
  EXPECT_EQ(cheat->CurrentStreakPoints(), 0);
  EXPECT_FALSE(PointsAnimation::IsCreated());
  // With no points display the button's parent is hidden as well. The empty error list below tells
  // this from the production build's refusal.
  EXPECT_FALSE(root->isVisible());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());
}

}  // namespace
