/*
 * Checks when code that waits for tracking permission gets to run. WhenTrackingAllowed holds it
 * until the terms are agreed, runs it at once if tracking is allowed already, and loses it when
 * the mediation SDK starts on iOS without permission. The tests run in an empty scene and agree by
 * calling TermsAgreement directly, with no window involved.
 */
#include "engine/storage/Preferences.h"
#include "shell/consent/PrivacyManager.h"
#include "shell/consent/TermsAgreement.h"
#include "support/Driver.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

// Needs a started app, since it goes through the TermsAgreement instance.
void Agree() {
  TermsAgreement::Instance()->OnTermsAgreedButtonPressed();
}

TEST(PrivacyManager, OnAndroidTrackingIsAllowedWhenTheTermsAreAgreed) {
  Driver app({.hasAgreedToTerms = false});
  app.Start(Driver::kEmptyScene);
  QStringList notes;
  PrivacyManager::WhenTrackingAllowed([&] { notes << "first"; });
  PrivacyManager::WhenTrackingAllowed([&] { notes << "second"; });
  EXPECT_FALSE(PrivacyManager::IsTrackingAllowed());
  EXPECT_EQ(PrivacyManager::AppTrackingTransparencyAuthStatus(),
            PrivacyManager::ATTAuthStatusCode::StatusNotDetermined);

  Agree();
  EXPECT_THAT(notes, ElementsAre("first", "second"));
  EXPECT_TRUE(PrivacyManager::IsTrackingAllowed());
  // Agreeing again must not run the code a second time: an observer is used up by its first run.
  Agree();
  EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST(PrivacyManager, AFailingObserverIsReportedAndTheOthersStillRun) {
  Driver app({.hasAgreedToTerms = false});
  app.Start(Driver::kEmptyScene);
  QStringList notes;
  PrivacyManager::WhenTrackingAllowed([&] { notes << "first"; });
  // It throws from the middle of the queue, so "last" in the notes proves that the remaining
  // observers were still reached.
  PrivacyManager::WhenTrackingAllowed([] { throw Error("broken observer"); });
  PrivacyManager::WhenTrackingAllowed([&] { notes << "last"; });

  Agree();
  EXPECT_THAT(notes, ElementsAre("first", "last"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("PrivacyManager:WhenTrackingAllowed: exception type Error: broken observer")));
}

TEST(PrivacyManager, TermsAgreedInAnEarlierRunAllowTrackingFromTheStart) {
  Driver app({.hasAgreedToTerms = false});
  // Written before Start, so that the app finds the record as an earlier run would have left it.
  // The time is text in milliseconds since the epoch.
  Preferences::SetString("termsAgreementVersion", "1.0.3");
  Preferences::SetString("termsAgreementTimestamp", "1772452800000");
  app.Start(Driver::kEmptyScene);
  EXPECT_TRUE(PrivacyManager::IsTrackingAllowed());
  bool ran = false;
  PrivacyManager::WhenTrackingAllowed([&] { ran = true; });
  // Checked with no step in between: the code has to run inside the call itself.
  EXPECT_TRUE(ran);
}

TEST(PrivacyManager, OnIosATestLoopAllowsTrackingWithoutAnyAgreement) {
  Driver app({.build = {.isIos = true}, .hasAgreedToTerms = false});
  const FakeTestLab lab(3);
  app.Start(Driver::kEmptyScene);
  EXPECT_TRUE(PrivacyManager::IsTrackingAllowed());
}

TEST(PrivacyManager, OnIosAMediationStartWithoutPermissionDropsTheWaitingCode) {
  Driver app({.build = {.isIos = true}, .hasAgreedToTerms = false});
  app.Start(Driver::kEmptyScene);
  bool ran = false;
  PrivacyManager::WhenTrackingAllowed([&] { ran = true; });
  EXPECT_FALSE(PrivacyManager::IsTrackingAllowed());

  // The order is the point here: the code is already waiting when the SDK starts. The agreement
  // that follows allows tracking, yet the dropped code does not come back.
  PrivacyManager::Instance()->OnMediationSdkInitialized();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              Contains(HasText("PrivacyManager: tracking permission undetermined")));
  Agree();
  EXPECT_TRUE(PrivacyManager::IsTrackingAllowed());
  EXPECT_FALSE(ran);
}

}  // namespace
