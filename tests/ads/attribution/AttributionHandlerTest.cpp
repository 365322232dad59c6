/*
 * Exercises the attribution handler inside the app that StartMilestones builds, judging it by
 * journal entries, console lines and its events. The knobs of the simulated service decide how it
 * answers, so a test sets them before the step they should affect. The service starts some time
 * after the scene does, so the tests wait with WaitUntil for readiness, an id or an outcome
 * instead of checking straight away.
 */
#include <QThread>

#include "ads/attribution/MilestoneApp.h"
#include "platform/AdNetworkSettings.h"
#include "shell/consent/TermsAgreement.h"
#include "support/Matchers.h"

using testing::Contains;

namespace {

/// Only the advertiser-tracking switch matters here.
class TrackingSwitch final : public AdNetworkSettings {
 public:
  // Empty means that the setter was not called at all, which the tests tell apart from a call with
  // false.
  std::optional<bool> isTrackingEnabled;

  void SetAdvertiserIdCollectionEnabled(bool) override {}
  void SetAutoLogAppEventsEnabled(bool) override {}
  void SetDataProcessingOptions(const QStringList&) override {}
  void SetAdvertiserTrackingEnabled(bool isEnabled) override { isTrackingEnabled = isEnabled; }
};

TEST(AttributionHandler, ChoosesTheSandboxWithVerboseLoggingOutsideProductionBuilds) {
  const std::pair<BuildSwitches, std::string> cases[] = {
      {{}, "production"}, {{.isDebug = true}, "sandbox"}, {{.isStaging = true}, "sandbox"}};
  for (const auto& [build, environment] : cases) {
    // The handler is reached through static calls, so each build gets a process of its own and
    // nothing started for one row is left over for the next.
    ASSERT_TRUE(InOtherProcess([&] {
      Driver app({.build = build});
      StartMilestones(app);
      ASSERT_TRUE(app.WaitUntil(AttributionHandler::IsReady, 30));
      const Json started = app.Journal("attribution_started").at(0);
      EXPECT_EQ(started["environment"], environment);
      EXPECT_EQ(started["logLevel"], environment == "production" ? "error" : "verbose");
      EXPECT_EQ(started["attConsentWaitingSeconds"], 120);
    }));
  }
}

TEST(AttributionHandler, RunsEachStartObserverOnceAndPassesOutcomesOnTheMainThread) {
  Driver app({.hasAgreedToTerms = false});
  StartMilestones(app);
  app.Step(3);
  int early = 0;
  // Subscribed while the terms are still open, so this observer has to be kept and then run when
  // the service starts.
  AttributionHandler::OnAttributionStarted(Owner::App(), [&] { ++early; });
  app.Advance(5);
  EXPECT_EQ(early, 0);
  TermsAgreement::Instance()->OnTermsAgreedButtonPressed();
  ASSERT_TRUE(app.WaitUntil(AttributionHandler::IsReady, 10));
  // No step runs between this subscription and the checks below, so an observer added after the
  // start has to be called from within OnAttributionStarted itself.
  int late = 0;
  AttributionHandler::OnAttributionStarted(Owner::App(), [&] { ++late; });
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 1);
  // Switched off while it waited for the terms, it is switched on again once it has started.
  ASSERT_TRUE(app.WaitUntil([] { return LocalAttribution::Current()->IsOn(); }, 5));

  // The size counts the outcomes and the values tell the thread, so {true, true} means two
  // outcomes, both on the application's thread.
  std::vector<bool> onMainThread;
  const Lifetime listening;
  AttributionHandler::OnEventSuccess.Subscribe(
      listening, [&](const auto&) { onMainThread.push_back(QThread::currentThread() == qApp->thread()); });
  AttributionHandler::OnEventFailure.Subscribe(
      listening, [&](const auto&) { onMainThread.push_back(QThread::currentThread() == qApp->thread()); });
  AttributionHandler::TrackEvent({.eventToken = "other1"});
  AttributionKnobs().outcome = LocalAttribution::Outcome::FailsForGood;
  AttributionHandler::TrackEvent({.eventToken = "other2"});
  ASSERT_TRUE(app.WaitUntil([&] { return onMainThread.size() == 2; }, 10));
  EXPECT_EQ(onMainThread, (std::vector{true, true}));
  EXPECT_EQ(early, 1);
}

TEST(AttributionHandler, AnyAnswerToTheTrackingQuestionClosesItAndConsentTurnsOnAdvertiserTracking) {
  TrackingSwitch settings;
  Driver app;
  AdNetworkSettings::Install(&settings);
  // The installed pointer refers to a local object. This guard is declared after that object and
  // so runs before it is destroyed, even when an ASSERT leaves the test early.
  const auto uninstall = qScopeGuard([] { AdNetworkSettings::Install(nullptr); });
  StartMilestones(app);
  ASSERT_TRUE(app.WaitUntil(AttributionHandler::IsReady, 30));
  int closed = 0;
  AttributionHandler::OnUserClosedAttDialog.Subscribe(Owner::App(), [&] { ++closed; });

  // A refusal and an answer of 7 both close the question but leave the setter uncalled, rather
  // than calling it with false.
  const std::pair<int, std::optional<bool>> cases[] = {
      {Attribution::kDenied, std::nullopt}, {7, std::nullopt}, {Attribution::kAuthorized, true}};
  for (const auto& [status, tracking] : cases) {
    settings.isTrackingEnabled.reset();
    AttributionKnobs().trackingStatus = status;
    const int before = closed;
    AttributionHandler::AskForTrackingPermission();
    ASSERT_TRUE(app.WaitUntil([&] { return closed == before + 1; }, 5)) << status;
    EXPECT_EQ(settings.isTrackingEnabled, tracking) << status;
  }
}

TEST(AttributionHandler, AnEmptyDeviceIdIsReportedAndKeptOutOfServerCallsAndADeferredLinkIsLogged) {
  Driver app;
  AttributionKnobs().hasNoDeviceId = true;
  AttributionKnobs().deferredLink = "https://keltrum.example/invite/42";
  StartMilestones(app);
  ASSERT_TRUE(app.WaitUntil([] { return AttributionHandler::AttributionId().has_value(); }, 30));
  // The optional is filled although its text is empty: an id that arrived empty differs from one
  // that has not arrived yet, and the wait above relies on that.
  EXPECT_EQ(AttributionHandler::AttributionId(), QString());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("the attribution SDK has no device id")));
  ASSERT_TRUE(app.WaitUntil(
      [&] { return !app.ConsoleLines().filter("OnDeferredDeepLink: 'https://keltrum.example/invite/42'").isEmpty(); },
      5));
  for (const Json& call : app.Journal("server_call")) {
    EXPECT_FALSE(call.value("request", Json::object()).contains("attributionid"));
  }
}

}  // namespace
