#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

#include "ads/mediator/AdCycle.h"
#include "backend/remote_config/RemoteConfig.h"
#include "engine/storage/Preferences.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

/// The slots from the first one, whichever the cycle starts at: "R" for rewarded, "I" for interstitial.
QString Slots(const AdCycle& cycle) {
  QString labels;
  for (const AdType slot : cycle) labels += slot == AdType::Interstitial ? 'I' : 'R';
  return labels;
}

/// A cycle built from the stored rate, as a run builds it before the remote settings are ready.
AdCycle FromStoredRate(float rate) {
  Preferences::SetFloat(AdCycle::kInterstitialPercentageKey, rate);
  AdCycle cycle;
  EXPECT_EQ(cycle.InterstitialRate(), rate) << "the remote settings were ready";
  return cycle;
}

TEST(AdCycle, SpreadsTheRateEvenlyOverTheShortestFraction) {
  Driver app;
  const std::pair<float, const char*> cases[] = {
      {0, "RR"},     {10, "RIRRRRRRRR"}, {20, "RIRRR"}, {25, "RIRR"},       {30, "RIRRIRRIRR"},
      {40, "RIRIR"}, {50, "RI"},         {60, "IRIRI"}, {70, "IRIIRIIRII"}, {75, "IRII"},
      {80, "IRIII"}, {90, "IRIIIIIIII"}, {100, "I"},    {12.5, "RIRRRRRR"},
  };
  for (const auto& [rate, expected] : cases) {
    AdCycle cycle = FromStoredRate(rate);
    EXPECT_EQ(Slots(cycle), expected) << rate;
    // Peek follows the slots around the whole cycle, and Back undoes Next.
    const auto length = static_cast<int>(Slots(cycle).size());
    const int start = cycle.Position();
    for (int step = 0; step < 2 * length; ++step) {
      const int slot = (start + step) % length;
      EXPECT_EQ(cycle.Peek() == AdType::Interstitial, expected[slot] == 'I') << rate << " at " << slot;
      cycle.Next();
      cycle.Back();
      EXPECT_EQ(cycle.Position(), slot) << rate;
      cycle.Next();
    }
    EXPECT_EQ(Preferences::GetFloat(AdCycle::kInterstitialPercentageKey), rate);
  }
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());
}

TEST(AdCycle, ARateWithoutAShortFractionBuildsALongCycleAndSaysSo) {
  struct Case {
    float rate;
    qsizetype length;
    qsizetype interstitials;
  };
  // 16.04 % in single precision is within a millionth of 64/399; the same rate in double precision would need 1303.
  Driver app;
  for (const auto& [rate, length, interstitials] : {Case{33, 100, 33}, Case{16.04F, 399, 64}}) {
    app.ClearConsole();
    const AdCycle cycle = FromStoredRate(rate);
    EXPECT_EQ(Slots(cycle).size(), length) << rate;
    EXPECT_EQ(Slots(cycle).count('I'), interstitials) << rate;
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
                ElementsAre(HasText(Format("cycle length is {0}; this seems awfully high... ", length))));
  }
}

TEST(AdCycle, StartsAtARandomSlot) {
  Driver app;
  AdCycle cycle = FromStoredRate(50);
  constexpr int kBuilds = 400;
  int interstitialFirst = 0;
  for (int build = 0; build < kBuilds; ++build) {
    cycle.CreateCycle();
    if (cycle.Peek() == AdType::Interstitial) ++interstitialFirst;
  }
  // Either slot with equal chance: a count outside this range happens less than once in a billion runs.
  EXPECT_THAT(interstitialFirst, AllOf(Gt(kBuilds / 2 - 65), Lt(kBuilds / 2 + 65)));
}

TEST(AdCycle, TakesTheRemoteRateOnceReadyAndRebuildsOnlyWhenItDiffers) {
  const QTemporaryDir profile;
  ASSERT_TRUE(QDir().mkpath(profile.filePath("server")));
  QFile settings(profile.filePath("server/settings.json"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly) &&
              settings.write(R"({"remoteConfig": {"interstitial_rate": "70"}})") > 0);
  settings.close();

  Driver app({.profile = profile.path()});
  app.Boot();
  AdCycle cycle = FromStoredRate(30);
  EXPECT_EQ(Slots(cycle), "RIRRIRRIRR");
  cycle.RegenerateIfRateChanged();
  EXPECT_EQ(Slots(cycle), "RIRRIRRIRR") << "nothing changes before the remote settings are ready";

  ASSERT_TRUE(app.WaitUntil([] { return RemoteConfig::Instance()->IsReady(); }));
  cycle.RegenerateIfRateChanged();
  EXPECT_EQ(cycle.InterstitialRate(), 70);
  EXPECT_EQ(Slots(cycle), "IRIIRIIRII");
  EXPECT_EQ(Preferences::GetFloat(AdCycle::kInterstitialPercentageKey), 70);

  // The same rate again keeps the player's place in the cycle.
  cycle.Next();
  const int position = cycle.Position();
  for (int check = 0; check < 5; ++check) {
    cycle.RegenerateIfRateChanged();
    EXPECT_EQ(cycle.Position(), position);
  }
  EXPECT_EQ(AdCycle().InterstitialRate(), 70) << "a new cycle takes the remote rate at once";
}

}  // namespace
