#include <thread>

#include "data/android/ZorvoPreferences.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;
using Item = ZorvoPreferences::StringItem;

void PrintTo(const Item& item, std::ostream* out) {
  *out << Format("{0}:{1}:{2}={3}", item.BundleId, item.ProviderVersionCode, item.EnvironmentName, item.Value)
              .toStdString();
}

namespace {

class CrossAppStore : public Test {
 protected:
  CrossAppStore() { StartOnDevice(app); }

  Driver app;
  SimulatedDevice& device = TheDevice();
};

TEST_F(CrossAppStore, AReadHasOneAnswerForEachOfTheMakersInstalledApps) {
  ZorvoPreferences::WriteStringSolo("key", "own");
  Install(Apps::kMahjong, {{"key", "mahjong"}}).facts.environmentName = "";
  Install(Apps::kStranger, {{"key", "stranger"}});
  Install(Apps::kPuzzle);

  EXPECT_THAT(ZorvoPreferences::ReadString("key", "default"),
              ElementsAre(Item{Apps::kSelf, 3, "PROD", "own"}, Item{Apps::kMahjong, 3, "UNKNOWN", "mahjong"},
                          Item{Apps::kPuzzle, 2, "PROD", ""}));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              ElementsAre("com.tembrix.keltrummahjong:3 did not provide an environment name, using UNKNOWN",
                          "ignoring the answer of com.example.lookalike, which is not one of the maker's apps"));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("ZorvoPreferences.ReadString(key): ")));
}

TEST_F(CrossAppStore, WithoutAnAnswerOfTheMakersAReadGivesThisAppsItemWithTheDefault) {
  Install(Apps::kStranger, {{"key", "stranger"}});
  MakersApps::Replace({Apps::kMahjong});
  const std::vector fallback{Item{Apps::kSelf, 3, "PROD", "default"}};
  EXPECT_EQ(ZorvoPreferences::ReadString("key", "default"), fallback);

  device.knobs.providerFails = true;
  EXPECT_EQ(ZorvoPreferences::ReadString("key", "default"), fallback);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre("Failed to query queryStringPrefs: The simulated content provider is out of order"));
}

TEST_F(CrossAppStore, WritesReachTheOtherAppsOnlyWhenReplicated) {
  SisterApp& mahjong = Install(Apps::kMahjong);
  ZorvoPreferences::WriteString("alone", "1", false);
  ZorvoPreferences::WriteString("shared", "2", true);
  ZorvoPreferences::WriteStringSolo("solo", "3");
  EXPECT_EQ(mahjong.Store().Value("alone"), std::nullopt);
  EXPECT_EQ(mahjong.Store().Value("shared"), "2");
  EXPECT_EQ(mahjong.Store().Value("solo"), std::nullopt);
  EXPECT_EQ(ZorvoPreferences::ReadStringSolo("alone", "none"), "1");
  EXPECT_EQ(ZorvoPreferences::ReadString("solo", "").front().Value, "3");

  EXPECT_TRUE(ZorvoPreferences::HasKeySolo("solo"));
  ZorvoPreferences::DeleteKeySolo("solo");
  EXPECT_FALSE(ZorvoPreferences::HasKeySolo("solo"));
  EXPECT_EQ(ZorvoPreferences::ReadStringSolo("solo", "none"), "none");
}

TEST_F(CrossAppStore, NoOperationReachesTheStoresFromAnotherThread) {
  const std::function<void()> operations[] = {
      [] { ZorvoPreferences::HasKeySolo("key"); },
      [] { ZorvoPreferences::ReadStringSolo("key", ""); },
      [] { ZorvoPreferences::WriteStringSolo("key", "solo"); },
      [] { ZorvoPreferences::DeleteKeySolo("key"); },
      [] { ZorvoPreferences::WriteString("key", "shared", true); },
      [] { ZorvoPreferences::ReadString("key", ""); },
  };
  ZorvoPreferences::WriteStringSolo("key", "kept");
  app.ClearConsole();
  std::jthread([&] {
    for (const auto& operation : operations) EXPECT_THAT(operation, Fails<InvalidOperationError>("main thread"));
  }).join();
  EXPECT_EQ(device.OwnStore().Value("key"), "kept");
  EXPECT_THAT(app.ConsoleLines(), IsEmpty());
}

}  // namespace
