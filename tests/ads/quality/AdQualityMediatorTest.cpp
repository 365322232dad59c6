/*
 * Checks how the ad-quality SDK is started: once per run, shared by all callers, with a time
 * limit, and without holding the ads up when it fails. A scripted SDK takes the place of the real
 * one, records each configuration it is given and reports completion only through Settle, so a
 * test decides whether the start ends in time, late or not at all. Callers see the outcome in two
 * places, the task they were given and the mediator's state, and these can differ: a failed start
 * still completes its task successfully.
 */
#include <gmock/gmock.h>

#include "ads/quality/AdQualityMediator.h"
#include "data/config/SerializedGameConfig.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using State = AdQualityMediator::InitializationState;
using AdFormat = AdQuality::AdFormat;

namespace {

/// An ad-quality SDK that records its starts and settles one only when the test says so.
class ScriptedAdQuality final : public AdQuality {
 public:
  // Installing itself makes this the SDK that the mediator calls, and the destructor takes it out
  // again, so no test leaves a dangling pointer to the next.
  ScriptedAdQuality() { AdQuality::Install(this); }
  ~ScriptedAdQuality() override { AdQuality::Install(nullptr); }

  void Initialize(const Configuration& configuration) override { starts.push_back(configuration); }
  void ShowIntegrationDashboard() override {}

  void Settle(const QString& message = "ready") { InitializationComplete.Raise(message); }

  std::vector<Configuration> starts;
};

// The ids stand in the order rewarded, interstitial, banner; NA marks a format that is not used.
const AdUnitConfig kUnits("r-1", "i-1", "NA");

MATCHER_P2(Watches, format, adUnitId, "") {
  return arg.format == format && arg.adUnitId == adUnitId;
}

TEST(AdQualityMediator, StartsTheSdkOnceForAllCallersWithTheUnitsToWatch) {
  Driver app;
  ScriptedAdQuality sdk;
  const Task<> first = AdQualityMediator::InitializeAsync(kUnits);
  // The second call joins the start already under way: both tasks stay open until the SDK settles,
  // yet it is started once.
  const Task<> second = AdQualityMediator::InitializeAsync(kUnits);
  EXPECT_EQ(AdQualityMediator::State(), State::Initializing);

  ASSERT_EQ(sdk.starts.size(), 1);
  const AdQuality::Configuration& config = sdk.starts[0];
  EXPECT_THAT(config.watchedAds,
              ElementsAre(Watches(AdFormat::Interstitial, "i-1"), Watches(AdFormat::Rewarded, "r-1")))
      << "a banner id of NA is not watched";
  EXPECT_EQ(config.apiKey, SerializedGameConfig::Retrieve()->AdQualityApiKey());
  EXPECT_FALSE(config.isDebug);
  EXPECT_EQ(config.mediation, AdQualityMediator::kMediation);

  // One second short of the limit, so a start that gave up early would show here.
  app.StepBy(AdQualityMediator::kStartTimeoutSeconds - 1);
  EXPECT_FALSE(first.IsFinished() || second.IsFinished()) << "the start waits for the SDK";
  sdk.Settle("all set");
  app.Step(2);
  EXPECT_EQ(AdQualityMediator::State(), State::Initialized);
  EXPECT_TRUE(first.Succeeded() && second.Succeeded());
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("AdQualityMediator: initialized: all set")));

  // No frame is stepped in between, so the task must already be complete when it is returned.
  EXPECT_TRUE(AdQualityMediator::InitializeAsync(kUnits).Succeeded()) << "a settled start settles at once";
  EXPECT_EQ(sdk.starts.size(), 1);
  // The API key goes to the SDK but must not turn up in any console line.
  for (const QString& line : app.ConsoleLines()) EXPECT_FALSE(line.contains(config.apiKey)) << line.toStdString();
}

TEST(AdQualityMediator, GivesUpAfterAMinuteAndReportsALateStartWithoutRevivingIt) {
  Driver app;
  ScriptedAdQuality sdk;
  const Task<> start = AdQualityMediator::InitializeAsync(AdUnitConfig("r-1", "i-1", "b-1"));
  EXPECT_THAT(sdk.starts.at(0).watchedAds, SizeIs(3));

  app.StepBy(AdQualityMediator::kStartTimeoutSeconds + 0.1);
  app.Step();
  EXPECT_TRUE(start.Succeeded()) << "a failed start does not hold the ads up";
  EXPECT_EQ(AdQualityMediator::State(), State::Failed);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("AdQualityMediator: timed out after 60 seconds.")));

  // Cleared so that the exact match below sees the late report alone and not the time-out logged
  // before it.
  app.ClearConsole();
  sdk.Settle("late");
  app.Step();
  EXPECT_EQ(AdQualityMediator::State(), State::Failed);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(AllOf(HasText("already marked as failed through the time-out"), HasText("late"))));
  EXPECT_TRUE(AdQualityMediator::InitializeAsync(kUnits).Succeeded());
  EXPECT_THAT(sdk.starts, SizeIs(1)) << "a failed start is not retried in the same run";
}

TEST(AdQualityMediator, RefusesUnitsThatCannotStartTheAds) {
  Driver app({.build = {.isStaging = true}});
  ScriptedAdQuality sdk;
  // The last entry has an interstitial and a rewarded id but an empty banner id. That is refused,
  // while the explicit NA in kUnits is accepted.
  for (const AdUnitConfig& units : {AdUnitConfig::Empty, AdUnitConfig::AllNa, AdUnitConfig("r-1", "i-1", {})}) {
    const Task<> start = AdQualityMediator::InitializeAsync(units);
    // The call itself does not throw: the error is kept in the task and comes out when its result
    // is read.
    EXPECT_THAT([&] { start.Result(); }, Fails<ArgumentError>("AdUnitConfig is empty or all ad units are set to 'NA'"))
        << units.ToShortString().toStdString();
  }
  EXPECT_EQ(AdQualityMediator::State(), State::NotInitialized);
  EXPECT_THAT(sdk.starts, IsEmpty());
  // The configuration is built directly here, because the refused units above never got as far as
  // a start.
  EXPECT_TRUE(AdQualityMediator::CreateConfig(kUnits).isDebug) << "staging builds start the SDK in debug mode";
}

TEST(AdQualityMediator, FailsWithoutAKeyInTheGameConfiguration) {
  Driver app;
  ScriptedAdQuality sdk;
  // Replaces the game configuration with one that has no key. It must come before the start, which
  // reads the key.
  app.DefineResource(SerializedGameConfig::kResourceLocation,
                     "SerializedGameConfig { androidParameters.autopopulated: true }");
  const Task<> start = AdQualityMediator::InitializeAsync(kUnits);
  EXPECT_TRUE(start.Succeeded()) << "the mediation SDK is started all the same";
  EXPECT_EQ(AdQualityMediator::State(), State::Failed);
  EXPECT_THAT(sdk.starts, IsEmpty());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("the ad-quality API key is not set in the game configuration")));
}

}  // namespace
