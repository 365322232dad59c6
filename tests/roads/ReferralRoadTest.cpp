#include <QUrlQuery>

#include "accounts/Typing.h"
#include "data/config/AppSettings.h"
#include "engine/storage/Preferences.h"
#include "engine/web/WebView.h"
#include "messaging/referral/DiscordVerificationLinkHandler.h"
#include "roads/AccountRoad.h"
#include "support/RealTime.h"
#include "support/ServerLedger.h"

using namespace testing;

namespace {

constexpr auto kLinkHost = "https://keltrumsolitaire.links.example";

/// The share button of the server's referral page, found by its colour: the page is the web engine's, whose inner
/// items cannot be walked.
std::optional<QPointF> GreenButtonOn(const QImage& screen) {
  const QColor green(0x1f, 0xa8, 0x71);
  QRect found;
  for (int y = 0; y < screen.height(); y += 2) {
    for (int x = 0; x < screen.width(); x += 2) {
      if (screen.pixelColor(x, y).rgb() == green.rgb()) found |= QRect(x, y, 1, 1);
    }
  }
  if (found.width() < 40 || found.height() < 20) return std::nullopt;
  return QPointF(found.center()) * (Stage::Get()->width() / screen.width());
}

class ReferralRoad : public AccountRoad {
 protected:
  /// Drawn, so that the web engine paints its pages into the screenshots.
  ReferralRoad() : AccountRoad({.draws = true}) {}

  QString Uid() { return app.Await(Auth::User().GetUidAsync()); }

  std::int64_t Balance(const QString& uid) const { return ServerLedger(app.Profile())->BalanceOf(uid); }

  void OpenAccountRow(const QString& row) {
    OpenAccount();
    ScrollTo(row);
    app.Tap(row);
  }

  /// The panel has slid in and shows the loaded page at that path.
  static bool ShowsPage(const QString& path) {
    return std::ranges::any_of(Find::AllOfType<WebView>(), [&](const WebView* view) {
      return !view->IsLoading() && view->Url().path().startsWith(path) && view->PageItem() &&
             view->PageItem()->isVisible();
    });
  }

  /// The web engine paints on real time.
  void SettlePage() {
    app.Advance(1);
    int frames = 0;
    EXPECT_TRUE(WaitInRealTime(app, [&] { return ++frames > 150; }));
  }

  void ClosePanel() {
    app.Tap("Referral Panel Close");
    ASSERT_TRUE(app.WaitUntil([this] { return !app.Shown("Referral Panel"); }));
  }

  /// Links that come after a road are still taken: a foreign one opens in the phone's browser.
  void ExpectTheNextLinkToBeHandled() {
    QUrl help = AppSettings::WebPageUrl("helpCenter");
    QUrlQuery query(help);
    query.addQueryItem("visit", QString::number(++_visits));
    help.setQuery(query);
    TheDevice().SendLink(help.toString());
    ASSERT_TRUE(app.WaitUntil([&] { return TheDevice().Browser().Address() == help.toString(); }))
        << "the link chain is still held";
    ASSERT_TRUE(app.WaitUntil([&] { return !TheDevice().Browser().IsLoading(); }));
    app.Advance(0.5);
    app.Tap("Back To App");
    ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Back To App"); }));
  }

  void SignOut() {
    if (!IsShowing(UIController::View::Account)) OpenAccount();
    ScrollTo("Sign Out Button");
    app.Tap("Sign Out Button");
    ASSERT_TRUE(app.WaitUntil([this] { return Auth::User().IsLimitedAccount() && IsOnDashboard(); }, 20));
  }

 private:
  int _visits = 0;
};

TEST_F(ReferralRoad, APlayerSharesItsLinkFromTheReferralPageAndAnotherPlayerRedeemsItOnce) {
  SignUp("ria@keltrum.example");
  const QString referrer = Uid();
  OpenAccountRow("Referral Button");
  ASSERT_TRUE(WaitInRealTime(app, [] { return ShowsPage("/referral/info"); }));
  SettlePage();
  EXPECT_EQ(TextOf("Referral Panel Title"), "Referral Details");
  const QImage page = app.Screenshot("referral-panel");

  const auto share = GreenButtonOn(page);
  ASSERT_TRUE(share) << "the page shows no share button";
  const SimulatedShareSheet& sheet = TheDevice().ShareSheet();
  ASSERT_TRUE(WaitInRealTime(app, [&] {
    if (!sheet.IsOpen()) app.Tap(*share);
    return sheet.IsOpen();
  }));
  app.Advance(0.5);
  EXPECT_EQ(sheet.Title(), "Zorvo Referral Link");
  app.Screenshot("referral-share-sheet");
  // The phone's own sheet: the player picks an app.
  app.Tap("Share To Messages");
  EXPECT_FALSE(sheet.IsOpen());
  EXPECT_EQ(sheet.SharedTo(), "Messages");
  const QString prefix = "Join me on Zorvo and earn free cash or crypto! Use my referral link to get started: ";
  ASSERT_TRUE(sheet.SharedText().startsWith(prefix)) << sheet.SharedText().toStdString();
  const QString link = sheet.SharedText().mid(prefix.size());
  const QString code = QUrlQuery(QUrl(link)).queryItemValue("zorvo_code");
  EXPECT_THAT(app.ConsoleLines().filter(code), IsEmpty()) << "the page's message is logged without the code";
  ClosePanel();

  // Another player on the same phone and server: the guest that signing out leaves.
  SignOut();
  const QString friendUid = Uid();
  ASSERT_NE(friendUid, referrer);
  const std::int64_t referrerBefore = Balance(referrer);
  const std::int64_t friendBefore = Balance(friendUid);
  TheDevice().SendLink(link);
  Answer("Your code was redeemed successfully.", "Okay");
  EXPECT_EQ(Balance(friendUid), friendBefore + 100);
  EXPECT_EQ(Balance(referrer), referrerBefore + 200);

  TheDevice().SendLink(link);
  Answer("You have already been referred.", "Okay");
  EXPECT_EQ(Balance(friendUid), friendBefore + 100);
  EXPECT_EQ(Balance(referrer), referrerBefore + 200);
  EXPECT_TRUE(ServerLedger(app.Profile())->IsBalanced(referrer));
  ExpectTheNextLinkToBeHandled();
}

TEST_F(ReferralRoad, TheOwnLinkIsRefusedAndAGuestSeesNoReferralRow) {
  OpenAccount();
  EXPECT_FALSE(app.Shown("Referral Button")) << "a guest has no referral link";
  app.Tap("Account Header Back");
  SignUp("noor@keltrum.example");
  const QString link = QString::fromStdString(
      app.Await(CloudFunctions::CallHttpsFunctionAsync("zorvosdk-createReferral")).Data.value("url", std::string()));
  TheDevice().SendLink(link);
  Answer("You cannot refer yourself.", "Okay");
  ExpectTheNextLinkToBeHandled();
}

TEST_F(ReferralRoad, ThePointsHistoryListsWhatTheCodesGranted) {
  OpenAccountRow("Promo Code Button");
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Promo Code Field"); }));
  Fill(app, "Promo Code Field", "WELCOME100");
  app.Tap("Promo Code Submit");
  Answer("Your code was redeemed successfully.", "Okay");
  app.Tap("Promo Code Header Back");
  app.Advance(1);
  app.Tap("Account Header Back");
  SignUp("ines@keltrum.example");
  OpenAccountRow("Points History Button");
  ASSERT_TRUE(WaitInRealTime(app, [] { return ShowsPage("/referral/ledger"); }));
  SettlePage();
  EXPECT_EQ(TextOf("Referral Panel Title"), "Points History");
  app.Screenshot("referral-points-history");
  ClosePanel();
  app.Screenshot("account-rewards-card");
}

struct PromoCase {
  const char* code;
  const char* message;
  int points;
};

void PrintTo(const PromoCase& promo, std::ostream* out) {
  *out << promo.code;
}

class PromoCodes : public ReferralRoad, public WithParamInterface<PromoCase> {};

TEST_P(PromoCodes, AreRedeemedFromTheAccountViewWithTheirMessageAndGrantOnce) {
  const QString uid = Uid();
  OpenAccountRow("Promo Code Button");
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Promo Code Field"); }));
  EXPECT_FALSE(Find::Named("Promo Code Submit")->property("interactable").toBool()) << "nothing typed yet";
  const std::int64_t before = Balance(uid);
  for (int attempt = 0; attempt < 2; ++attempt) {
    Fill(app, "Promo Code Field", GetParam().code);
    app.Advance(0.3);
    if (attempt == 0) app.Screenshot(QString("promo-code-%1").arg(GetParam().code).toLower());
    app.Tap("Promo Code Submit");
    const bool good = GetParam().points > 0;
    Answer(attempt == 1 && good ? "This code has already been redeemed." : GetParam().message, "Okay");
    EXPECT_FALSE(app.Shown("Promo Code Busy"));
    EXPECT_EQ(Balance(uid), before + GetParam().points);
    EXPECT_EQ(Points(), before + GetParam().points) << "the balance shown follows";
  }
  EXPECT_THAT(app.ConsoleLines().filter(GetParam().code), IsEmpty());
  ExpectTheNextLinkToBeHandled();
}

INSTANTIATE_TEST_SUITE_P(, PromoCodes,
                         Values(PromoCase{"WELCOME100", "Your code was redeemed successfully.", 100},
                                PromoCase{"SPRING50", "This code has expired.", 0},
                                PromoCase{"LAUNCHDAY", "This code has already been redeemed.", 0},
                                PromoCase{"NOSUCHCODE", "Your redemption code was not redeemed successfully.", 0}),
                         [](const auto& promo) { return std::string(promo.param.code); });

TEST_F(ReferralRoad, AGuestsDiscordLinkWaitsBesideTheLinksAndIsSubmittedOnceThePlayerSignsIn) {
  const QString link = QString(kLinkHost) + "/discord?zorvo_action=verifyDiscordCode&zorvo_code=DISCORD-7QK2";
  TheDevice().SendLink(link);
  ASSERT_TRUE(app.WaitUntil([] { return DiscordVerificationLinkHandler::WaitingToVerify; }));
  ExpectTheNextLinkToBeHandled();
  EXPECT_FALSE(app.Shown("Success"));

  // The guest's points go with it into the new account, and the code's with them.
  const std::int64_t before = Balance(Uid());
  CredentialHandler::Instance()->SignUp("kai@keltrum.example", kPassword);
  Answer("Your verification code was redeemed successfully.", "Okay");
  ASSERT_TRUE(Auth::User().IsStandardAccount());
  const QString uid = Uid();
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  EXPECT_EQ(Balance(uid), before + 150);
  EXPECT_EQ(Preferences::GetString(DiscordVerificationLinkHandler::kDISCORD_VERIFICATION_PREF), "");
  EXPECT_FALSE(DiscordVerificationLinkHandler::WaitingToVerify);
  EXPECT_THAT(app.ConsoleLines().filter("DISCORD-7QK2"), IsEmpty());

  // The same code again is refused, and is kept for the next setup of the dashboard, which tries it once more.
  TheDevice().SendLink(link);
  Answer("This code has already been redeemed.", "Okay");
  EXPECT_EQ(Preferences::GetString(DiscordVerificationLinkHandler::kDISCORD_VERIFICATION_PREF), "DISCORD-7QK2");
  DashboardManager::Instance()->RefreshUI(true);
  Answer("This code has already been redeemed.", "Okay");
  EXPECT_EQ(Balance(uid), before + 150);
  ExpectTheNextLinkToBeHandled();
}

}  // namespace
