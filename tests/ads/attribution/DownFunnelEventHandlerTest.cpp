/*
 * Follows a milestone from the game to the attribution service. A reported game or a stored
 * sign-in reaches a tracker, which keeps its progress in the preferences under its type and token;
 * once it fires, the handler buffers the token, sends it and moves it to the list of sent ones.
 * Tests write preferences before StartMilestones to play the part of an earlier run, and read the
 * same keys afterwards to see what was stored.
 */
#include "ads/attribution/LevelCompletedTracker.h"
#include "ads/attribution/MilestoneApp.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/Find.h"
#include "shell/consent/TermsAgreement.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

// Raises the event that the trackers listen to. They count the event itself, so a null argument is
// enough.
void ReportAGame() {
  UserDataManager::OnLevelComplete.Raise(nullptr);
}

// A key with no text gives a null Json, so a test can tell "nothing stored" from stored progress;
// parsing an empty text would throw instead.
Json Stored(const QString& key) {
  const QString text = Preferences::GetString(key);
  return text.isEmpty() ? Json() : Json::parse(text.toStdString());
}

// A plain text search in the stored list is enough because no token used here is part of another
// one.
bool IsSent(const QString& token) {
  return Preferences::GetString(DownFunnelEventHandler::kSentKey).contains(token);
}

TEST(DownFunnelEventHandler, AGameReportedBeforeTheCountIsLoadedAddsToItAndTheCompositeFiresWithItsLastMember) {
  Driver app;
  Preferences::SetString("SignInTracker_sign01", R"({"hasSignedIn":true})");
  Preferences::SetString("LevelCompletedTracker_game03", R"({"triggered":false,"completedSoFar":1})");
  StartMilestones(app);
  ASSERT_FALSE(IsBackendReady());
  // Raised before the backend is ready. The 2 expected below is the stored 1 plus this game, so
  // loading must not overwrite the early game, nor the early game the stored count.
  ReportAGame();
  ASSERT_TRUE(app.WaitUntil(IsBackendReady, 30));
  app.Step(2);
  EXPECT_EQ(Stored("LevelCompletedTracker_game03"), Json::parse(R"({"triggered":false,"completedSoFar":2})"));
  EXPECT_THAT(Outcomes(app, kBothToken), IsEmpty());

  // The third game reaches the threshold of 3. The sign-in is already stored as done, so the
  // composite has its last member and fires within the same call, with no step in between.
  ReportAGame();
  EXPECT_EQ(Stored("LevelCompletedTracker_game03"), Json::parse(R"({"triggered":true,"completedSoFar":3})"));
  EXPECT_EQ(Stored("CompositeEventTracker_both01"), Json::parse(R"({"triggered":true})"));
  ASSERT_TRUE(app.WaitUntil([&] { return IsSent(kGamesToken) && IsSent(kBothToken); }, 30));
  // The sign-in came from the preferences: it counts towards the composite but is not sent as a
  // new event.
  EXPECT_FALSE(IsSent(kSignInToken));
  // A switched-off tracker counts no more games.
  ReportAGame();
  EXPECT_EQ(Stored("LevelCompletedTracker_game03")["completedSoFar"], 3);
}

TEST(DownFunnelEventHandler, ACompositeWhoseMembersFiredBeforeItAttachedFiresAtOnce) {
  Driver app;
  Preferences::SetString("SignInTracker_sign01", R"({"hasSignedIn":true})");
  Preferences::SetString("LevelCompletedTracker_game03", R"({"triggered":true,"completedSoFar":3})");
  StartMilestones(app);
  ASSERT_TRUE(app.WaitUntil([&] { return IsSent(kBothToken); }, 30));
  EXPECT_EQ(Outcomes(app, kBothToken), QStringList{"Succeed"});
  // A trigger restored from an earlier run satisfies the composite without being sent again
  // itself.
  EXPECT_THAT(Outcomes(app, kGamesToken), IsEmpty());
}

TEST(DownFunnelEventHandler, RefusesUnknownTokensAndSecondSendingsAndKeepsOneTheServiceRetriesUntilItIsConfirmed) {
  Driver app;
  StartMilestones(app);
  ASSERT_TRUE(app.WaitUntil([] { return IsBackendReady() && AttributionHandler::IsReady(); }, 30));
  DownFunnelEventHandler& handler = *DownFunnelEventHandler::Instance();

  // An unknown token is only logged, while a null string throws.
  handler.SendEvent("garbage");
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("event garbage not recognized")));
  EXPECT_THROW(handler.SendEvent(QString()), ArgumentNullError);

  AttributionKnobs().outcome = LocalAttribution::Outcome::FailsAndRetries;
  AttributionKnobs().retrySeconds = 5;
  handler.SendEvent(kGamesToken);
  // The first sending is still unconfirmed in the buffer, so this one is dropped with a warning
  // and adds no attempt to the outcomes.
  handler.SendEvent(kGamesToken);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              Contains(HasText("event 'game03' already buffered, ignoring")));
  // The service retries by itself every 5 seconds, so two failures fit into the 10 seconds
  // allowed. The knob is then switched and the third attempt succeeds.
  ASSERT_TRUE(app.WaitUntil([&] { return Outcomes(app, kGamesToken).size() == 2; }, 10));
  AttributionKnobs().outcome = LocalAttribution::Outcome::Succeeds;
  ASSERT_TRUE(app.WaitUntil([&] { return IsSent(kGamesToken); }, 10));
  // Leaves time for a repeated sending to show up; the outcomes must still be exactly two failures
  // and one success.
  app.Advance(40);
  EXPECT_EQ(Outcomes(app, kGamesToken), (QStringList{"Fail, retried", "Fail, retried", "Succeed"}));
  EXPECT_EQ(Stored(DownFunnelEventHandler::kBufferKey), Json::parse(R"({"bufferedEvents":[]})"));

  // The buffer is empty by now, so it is the list of sent tokens that refuses this one, and the
  // list must not gain a second entry.
  handler.SendEvent(kGamesToken);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("event 'game03' was already sent! ignoring")));
  EXPECT_EQ(Stored(DownFunnelEventHandler::kSentKey), Json::parse(R"({"sentEvents":["game03"]})"));
}

TEST(DownFunnelEventHandler, AMilestoneBeforeTheTermsWaitsForTheServiceThatStartsOnlyWithTheAgreement) {
  Driver app({.hasAgreedToTerms = false});
  StartMilestones(app);
  app.Step(5);
  DownFunnelEventHandler::Instance()->SendEvent(kSignInToken);
  // A long wait shows that time alone neither starts the service nor gets the milestone out.
  app.Advance(40);
  EXPECT_FALSE(AttributionHandler::IsReady());
  EXPECT_FALSE(LocalAttribution::Current()->IsOn());
  EXPECT_THAT(app.Journal("attribution_started"), IsEmpty());
  EXPECT_THAT(Outcomes(app, kSignInToken), IsEmpty());

  TermsAgreement::Instance()->OnTermsAgreedButtonPressed();
  ASSERT_TRUE(app.WaitUntil([] { return AttributionHandler::IsReady() && LocalAttribution::Current()->IsOn(); }, 10));
  // SendEvent is not called again after the agreement, so the token sent here is the one kept from
  // before it.
  ASSERT_TRUE(app.WaitUntil([&] { return IsSent(kSignInToken); }, 40));
  EXPECT_EQ(Outcomes(app, kSignInToken), QStringList{"Succeed"});
}

}  // namespace

namespace {

TEST(LevelCompletedTracker, SetAlmostCompleteByADeveloperFiresOnTheNextGameWithoutStoringTheShortcut) {
  Driver app;
  StartMilestones(app);
  ASSERT_TRUE(app.WaitUntil(IsBackendReady, 30));
  app.Step(2);
  auto* games = Find::InChildren<LevelCompletedTracker>(Find::Named("Milestones"));
  ASSERT_TRUE(games);
  // With a threshold of 3 the count becomes 2, one short of firing. The preferences stay untouched
  // until the next game, which brings the count to 3, fires and stores both facts together.
  games->SetToAlmostComplete();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("set completed so far to 2")));
  EXPECT_TRUE(Stored("LevelCompletedTracker_game03").is_null()) << "in memory only";
  ReportAGame();
  EXPECT_EQ(Stored("LevelCompletedTracker_game03"), Json::parse(R"({"triggered":true,"completedSoFar":3})"));
}

}  // namespace
