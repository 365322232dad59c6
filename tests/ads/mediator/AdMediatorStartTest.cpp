// A first run of a build with ads: the ad SDK's consent is the player's agreement, and an SDK that cannot start hands
// the agreement to the app's own terms window.
#include "ads/mediator/AdMediator.h"
#include "backend/auth/Auth.h"
#include "framework/scenes/SceneChecker.h"
#include "shell/consent/TermsAgreement.h"
#include "support/Driver.h"
#include "support/LocalAds.h"

namespace {

bool IsInGame() {
  return Driver::HasArrived() && SceneChecker::IsInGameScene();
}

struct FirstRunWithAds : testing::Test {
  Driver app{{.hasAgreedToTerms = false, .ads = true}};
};

TEST_F(FirstRunWithAds, AgreesInTheAdSdksConsentAndPlaysItsFirstGameWithoutAnAd) {
  app.Boot();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Ad Consent Agree"); }, 10));
  EXPECT_FALSE(app.Shown("I Agree")) << "one agreement, in the SDK's own dialog";
  app.Tap("Ad Consent Agree");
  ASSERT_TRUE(app.WaitUntil(IsInGame, 10));
  EXPECT_TRUE(TermsAgreement::AreTermsAgreed());
  ASSERT_TRUE(app.WaitUntil([] { return AdMediator::IsReady(); }));
  EXPECT_FALSE(LocalAds::Mediation().IsShowingAd());
  EXPECT_FALSE(app.ConsoleLines().filter("skipping ad").empty()) << "a first game is free";
}

TEST_F(FirstRunWithAds, WhoseSdkCannotStartAgreesInTheAppsWindowAndStartsItOnceLater) {
  LocalAds::Mediation().knobs.startThrows = true;
  app.Boot();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("I Agree"); }, 10)) << "the app's own terms window";
  app.Tap("I Agree");
  ASSERT_TRUE(app.WaitUntil(IsInGame, 10));
  EXPECT_FALSE(AdMediator::IsReady());

  // The next identity change tries again, and this time the SDK starts.
  LocalAds::Mediation().knobs.startThrows = false;
  Auth::IdentityChanged().Raise(Auth::User());
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Ad Consent Agree"); }, 10));
  app.Tap("Ad Consent Agree");
  ASSERT_TRUE(app.WaitUntil([] { return AdMediator::IsReady(); }, 10));
  app.Advance(2);
  EXPECT_EQ(app.ConsoleLines().filter("AdMediator: initialization complete").size(), 1)
      << "the failed attempt left no handler of the start report behind";
}

}  // namespace
