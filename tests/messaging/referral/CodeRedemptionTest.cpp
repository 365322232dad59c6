#include "accounts/Typing.h"
#include "engine/storage/Preferences.h"
#include "messaging/MessagingFakes.h"
#include "messaging/chains/DeepLinkEventProcessorConfig.h"
#include "messaging/referral/DiscordVerificationLinkHandler.h"
#include "messaging/referral/PromoRedemptionManager.h"
#include "messaging/referral/ReferralHandler.h"
#include "support/Driver.h"
#include "support/InterceptedFunctions.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

using Code = PromoRedemptionManager::PromoResponseCode;

constexpr auto kResolve = "zorvosdk-resolveBuid";

TEST(CodeMessages, ThePromoScreenAndTheLinksWordEachRefusalTheirOwnWay) {
  constexpr auto kNotRedeemed = "Your redemption code was not redeemed successfully.";
  const struct {
    Code code;
    const char* promo;
    const char* referral;
  } cases[] = {
      {Code::SelfRefer, "You cannot refer yourself.", "You cannot refer yourself."},
      {Code::Unknown, kNotRedeemed, kNotRedeemed},
      {Code::ReferralNotFound, "This referral code was not found.", "This referral code was not found."},
      {Code::AlreadyActivated, "This code has already been redeemed.", "This code has already been redeemed."},
      {Code::AlreadyReferred, "You have already been referred.", "You have already been referred."},
      {Code::UnknownError, "An unknown error occurred.", "An unknown error occurred."},
      {Code::DeadlineExceeded, "This code has expired.", "This code has expired."},
      {Code::DiscordIDNotFound, "Your Discord ID was not found.", "Your Discord ID was not found."},
      {Code::ZorvoEmailAlreadyVerified, kNotRedeemed, kNotRedeemed},
      {Code::ZorvoEmailNotFound, kNotRedeemed, kNotRedeemed},
      {Code::BuidNotFound, kNotRedeemed, "This referral code was not found."},
      {Code::Success, kNotRedeemed, kNotRedeemed},
      {Code::DiscordVerificationSuccess, kNotRedeemed, kNotRedeemed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PromoRedemptionManager::PromoMessage(c.code), c.promo) << EnumName(c.code).toStdString();
    EXPECT_EQ(PromoRedemptionManager::ReferralMessage(c.code), c.referral) << EnumName(c.code).toStdString();
  }
}

/// The app in its game scene, where a first run lands, with the code function's answers in the test's hand.
class CodeRedemptions : public Test {
 protected:
  CodeRedemptions() {
    functions.Intercept();
    app.Start();
  }

  int Redemptions() const {
    return static_cast<int>(std::ranges::count_if(
        app.Journal("server_call"), [](const Json& call) { return call.value("function", "") == kResolve; }));
  }

  void AnswerAlert(const QString& text) {
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(text); })) << "no alert says " << text.toStdString();
    EXPECT_THAT(opener.opened, IsEmpty()) << "nothing opens before the player has read the result";
    app.Tap("Okay");
    ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown(text); }));
  }

  InterceptedFunctions functions;
  Driver app;
  FakeUrlOpener opener;
};

TEST_F(CodeRedemptions, ASuccessOpensItsLinkAfterOkayOnlyWhenTheLinkIsAWebAddress) {
  const struct {
    const char* link;
    bool opens;
  } cases[] = {
      {"https://keltrum.example/spring?from=code", true},
      {"http://127.0.0.1:9/local", true},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;package=com.example.scanner;end", false},
      {"javascript:alert(1)", false},
      {"sh -c 'rm -rf ~'", false},
      {"http://keltrum.example/plain", false},
      {"https://user:pass@keltrum.example/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    opener.opened.clear();
    app.ClearConsole();
    functions.AnswerNext(kResolve, {{"code", "SUCCESS"}, {"action", c.link}});
    const Task<> redemption = ReferralHandler::AutoReferUser("K7Q2");
    AnswerAlert("Your code was redeemed successfully.");
    app.Await(redemption);
    EXPECT_EQ(opener.opened, c.opens ? QList<QUrl>{QUrl(c.link)} : QList<QUrl>{});
    if (!c.opens) EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("will not open '")));
  }
  EXPECT_THAT(app.ConsoleLines().filter("K7Q2"), IsEmpty());
}

TEST_F(CodeRedemptions, ThePromoScreenTakesNoBlanksAndOpensNoLinkThatIsNotAWebAddress) {
  app.Instantiate("PromoCodePage {}");
  app.Step(2);
  const auto isSubmittable = [this] { return app.Shown("Promo Code Submit")->property("interactable").toBool(); };
  EXPECT_FALSE(isSubmittable()) << "nothing typed";
  Fill(app, "Promo Code Field", "   ");
  app.Step(2);
  EXPECT_FALSE(isSubmittable()) << "blanks only";
  Fill(app, "Promo Code Field", " K7Q2 ");
  app.Step(2);
  ASSERT_TRUE(isSubmittable());

  functions.AnswerNext(kResolve, {{"code", "SUCCESS"}, {"action", "file:///etc/passwd"}});
  app.Tap("Promo Code Submit");
  AnswerAlert("Your code was redeemed successfully.");
  ASSERT_THAT(functions.Answered(), SizeIs(1));
  EXPECT_EQ(functions.Answered()[0]["buid"], "K7Q2") << "the code without its blanks";
  EXPECT_THAT(opener.opened, IsEmpty());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("will not open 'file:///etc/passwd'")));
  EXPECT_FALSE(app.Shown("Promo Code Busy"));
}

TEST_F(CodeRedemptions, ACodeLinkWithoutItsCodeRedeemsNothingAndAnEmptyOneKeepsTheCodeThatWaits) {
  Preferences::SetString(DiscordVerificationLinkHandler::kDISCORD_VERIFICATION_PREF, "KEPT-CODE");
  const struct {
    const char* link;
    const char* line;
  } cases[] = {
      // Declined by its handler, the link goes on to the end of the chain, which opens no link of this app.
      {"app://open?zorvo_action=redeemReferralCode",
       "will not open self-targeting link: 'app://open?zorvo_action=redeemReferralCode'"},
      {"app://open?zorvo_action=redeemReferralCode&zorvo_code=",
       "ReferralLinkHandler: Failed to parse referral token from deep link: "
       "app://open?zorvo_action=redeemReferralCode&zorvo_code="},
      {"app://open?zorvo_action=verifyDiscordCode",
       "will not open self-targeting link: 'app://open?zorvo_action=verifyDiscordCode'"},
      {"app://open?zorvo_action=verifyDiscordCode&zorvo_code=",
       "DiscordVerificationLinkHandler: Failed to parse verification token from deep link: "
       "app://open?zorvo_action=verifyDiscordCode&zorvo_code="},
  };
  const int redemptions = Redemptions();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    app.ClearConsole();
    EXPECT_TRUE(app.Await(
        DeepLinkEventProcessorConfig::Retrieve()->Handle(DeepLinkInfo::Create(c.link), EventArgs::Empty(), false)));
    EXPECT_THAT(app.ConsoleLines(), Contains(HasText(c.line)));
  }
  app.Step(5);
  EXPECT_EQ(Redemptions(), redemptions);
  EXPECT_EQ(Preferences::GetString(DiscordVerificationLinkHandler::kDISCORD_VERIFICATION_PREF), "KEPT-CODE");
  EXPECT_FALSE(DiscordVerificationLinkHandler::WaitingToVerify);
}

}  // namespace
