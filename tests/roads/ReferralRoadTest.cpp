/*
 * Follows referral, promo and verification codes from the player's side to the server's ledger,
 * including the ways in which they are refused. ReferralRoad is the shared fixture: it opens the
 * panels, sends links through the simulated device and reads balances from the ledger in the app's
 * profile. Every code a test handles is to be passed to Uses, and TearDown then searches the
 * journal and the console for it. Most roads end by sending a foreign link, which shows that the
 * chain of links was let go.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "accounts/Typing.h"
#include "data/config/AppSettings.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/web/WebView.h"
#include "messaging/referral/DiscordVerificationLinkHandler.h"
#include "messaging/referral/ReferralHandler.h"
#include "roads/AccountRoad.h"
#include "roads/ChainSteps.h"
#include "support/RealTime.h"
#include "support/ServerLedger.h"
#include "support/TestWebServer.h"

using namespace testing;

namespace {

constexpr auto kLinkHost = "https://keltrumsolitaire.links.example";

/// The share button of the server's referral page, found by its colour: the page is the web engine's, whose inner
/// items cannot be walked.
std::optional<QPointF> GreenButtonOn(const QImage& screen) {
  const QColor green(0x1f, 0xa8, 0x71);
  QRect found;
  // Every second pixel in each direction is enough for a shape as large as a button. The match is
  // exact, so blended edges and text are passed over, and all hits are joined into one rectangle.
  for (int y = 0; y < screen.height(); y += 2) {
    for (int x = 0; x < screen.width(); x += 2) {
      if (screen.pixelColor(x, y).rgb() == green.rgb()) found |= QRect(x, y, 1, 1);
    }
  }
  // A few stray pixels of the same green are not taken for the button: the joined rectangle must
  // be at least 40 by 20.
  if (found.width() < 40 || found.height() < 20) return std::nullopt;
  // Turns pixels of the screenshot into units of the stage, with the ratio of the widths for both
  // axes. On a stage 540 wide, a centre at (600, 400) in a picture 1080 wide becomes (300, 200).
  return QPointF(found.center()) * (Stage::Get()->width() / screen.width());
}

class ReferralRoad : public AccountRoad {
 protected:
  /// Drawn, so that the web engine paints its pages into the screenshots.
  explicit ReferralRoad(Driver::Options options = {.draws = true}) : AccountRoad(std::move(options)) {}

  // The id belongs to the identity of the moment. Signing out or signing up can change it, so
  // tests read it again after such a step.
  QString Uid() { return app.Await(Auth::User().GetUidAsync()); }

  // The ledger is opened anew for each question, so the answer is what the server has stored by
  // then.
  std::int64_t Balance(const QString& uid) const { return ServerLedger(app.Profile())->BalanceOf(uid); }

  void OpenAccountRow(const QString& row) {
    OpenAccount();
    ScrollTo(row);
    app.Tap(row);
  }

  /// The panel has slid in and shows the loaded page at that path.
  static bool ShowsPage(const QString& path) {
    // The path is compared by its start, so "/referral/info" also matches the address with a
    // closing slash. The page item is tested for null before its visibility is asked.
    return std::ranges::any_of(Find::AllOfType<WebView>(), [&](const WebView* view) {
      return !view->IsLoading() && view->Url().path().startsWith(path) && view->PageItem() &&
             view->PageItem()->isVisible();
    });
  }

  /// The web engine paints on real time.
  void SettlePage() {
    // The two waits are of different kinds: the first moves the app's own time on, the second
    // gives the engine real time to paint.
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
    // Each call adds a new visit number, so the first link ends in visit=1 and the second in
    // visit=2. Without it, an address left in the browser by an earlier call would satisfy the
    // wait below at once.
    QUrl help = AppSettings::WebPageUrl("helpCenter");
    QUrlQuery query(help);
    query.addQueryItem("visit", QString::number(++_visits));
    help.setQuery(query);
    TheDevice().SendLink(help.toString());
    ASSERT_TRUE(app.WaitUntil([&] { return TheDevice().Browser().Address() == help.toString(); }))
        << "the link chain is still held";
    // The address can stand in the browser before its page has loaded, so the loading is waited
    // for before the way back is tapped.
    ASSERT_TRUE(app.WaitUntil([&] { return !TheDevice().Browser().IsLoading(); }));
    app.Advance(0.5);
    app.Tap("Back To App");
    ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Back To App"); }));
    ChainSteps::ExpectTheNextPushActedOn(app);
  }

  /// A code that this road sent or was sent: at its end, neither the console nor the journal may show it, since
  /// whoever reads them could redeem it.
  void Uses(const QString& code) { _codes << code; }

  // Runs after the test's body, also when that has failed, and reads the journal from its file as
  // a whole.
  void TearDown() override {
    QFile journal(app.Profile() + "/journal.jsonl");
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QString journalled = QString::fromUtf8(journal.readAll());
    const QString console = app.ConsoleLines().join('\n');
    for (const QString& code : std::as_const(_codes)) {
      // Every text contains the empty one, so an empty code would be reported as a leak. Here it
      // shows up as what it is, a link from which no code could be read.
      ASSERT_FALSE(code.isEmpty());
      EXPECT_FALSE(journalled.contains(code)) << code.toStdString() << " stands in the journal";
      EXPECT_FALSE(console.contains(code)) << code.toStdString() << " stands in the console";
    }
  }

  // Counts all calls since the journal began, whatever their result, so a test compares two
  // readings.
  int Redemptions() const {
    return static_cast<int>(std::ranges::count_if(app.Journal("server_call"), [](const Json& call) {
      return call.value("function", "") == "zorvosdk-resolveBuid";
    }));
  }

  // A button that does not exist counts as one that cannot be pressed.
  static bool IsInteractable(const QString& name) {
    const QQuickItem* button = Find::Named(name);
    return button && button->property("interactable").toBool();
  }

  /// The player's own link, as the panel gets it; its code is one that this road uses.
  QString NewReferralLink() {
    // If the server's answer has no address, the link and its code come out empty, and TearDown
    // fails on the empty code.
    const QString link = QString::fromStdString(
        app.Await(CloudFunctions::CallHttpsFunctionAsync("zorvosdk-createReferral")).Data.value("url", std::string()));
    Uses(QUrlQuery(QUrl(link)).queryItemValue("zorvo_code"));
    return link;
  }

  // Leaves a guest on the dashboard. It waits for both, because the tests go on with links and
  // balances that belong to the new guest.
  void SignOut() {
    if (!IsShowing(UIController::View::Account)) OpenAccount();
    ScrollTo("Sign Out Button");
    app.Tap("Sign Out Button");
    ASSERT_TRUE(app.WaitUntil([this] { return Auth::User().IsLimitedAccount() && IsOnDashboard(); }, 20));
  }

 private:
  int _visits = 0;
  QStringList _codes;
};

// The link has to pass through the share sheet as a player would send it, and the code inside is
// then redeemed by the guest that signing out leaves. The same link sent twice must move points
// once.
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
  // The page handles a tap in its own time, so the tap is repeated until the sheet is open. The
  // test for an open sheet comes first, so that no further tap falls on the sheet itself.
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
  // Checked before the text is cut, since whatever follows the prefix is taken as the link.
  ASSERT_TRUE(sheet.SharedText().startsWith(prefix)) << sheet.SharedText().toStdString();
  const QString link = sheet.SharedText().mid(prefix.size());
  Uses(QUrlQuery(QUrl(link)).queryItemValue("zorvo_code"));
  ClosePanel();

  // Another player on the same phone and server: the guest that signing out leaves.
  SignOut();
  const QString friendUid = Uid();
  ASSERT_NE(friendUid, referrer);
  // Both balances are read before the link is sent, so the expected sums hold whatever each
  // account started with: 100 more for the friend and 200 more for the referrer.
  const std::int64_t referrerBefore = Balance(referrer);
  const std::int64_t friendBefore = Balance(friendUid);
  TheDevice().SendLink(link);
  Answer("Your code was redeemed successfully.", "Okay");
  EXPECT_EQ(Balance(friendUid), friendBefore + 100);
  EXPECT_EQ(Balance(referrer), referrerBefore + 200);

  // The second answer is a refusal, and the sums below are the same as after the first, so neither
  // side was paid again.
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
  const QString link = NewReferralLink();
  TheDevice().SendLink(link);
  // The refusal comes as an answer to the player, and the chain of links must be free after it
  // just as after a success.
  Answer("You cannot refer yourself.", "Okay");
  ExpectTheNextLinkToBeHandled();
}

TEST_F(ReferralRoad, ThePointsHistoryListsWhatTheCodesGranted) {
  // The code is redeemed while the player is a guest, and the history is opened after signing up,
  // so the road also crosses a change of account.
  Uses("WELCOME100");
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

// One code with the answer it gets. Points of 0 mark a code that is refused, and the test takes
// its course from that.
struct PromoCase {
  const char* code;
  const char* message;
  int points;
  /// The path of the server's page that a success opens, if any.
  const char* page = nullptr;
};

void PrintTo(const PromoCase& promo, std::ostream* out) {
  *out << promo.code;
}

// The fixture already descends from the framework's Test, so only the parameter interface is
// added. TestWithParam would bring in a second Test base.
class PromoCodes : public ReferralRoad, public WithParamInterface<PromoCase> {};

TEST_P(PromoCodes, AreRedeemedFromTheAccountViewWithTheirMessageAndGrantOnce) {
  Uses(GetParam().code);
  const QString uid = Uid();
  OpenAccountRow("Promo Code Button");
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Promo Code Field"); }));
  // An empty field must not be submitted, so the button is dead until something is typed.
  EXPECT_FALSE(Find::Named("Promo Code Submit")->property("interactable").toBool()) << "nothing typed yet";
  const std::int64_t before = Balance(uid);
  // The second attempt shows that a grant is made once. GIVEAWAY25 adds 25 and opens its page the
  // first time, then is answered as already redeemed with the balance still at 25 more. A refused
  // code gives its own message both times.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Fill(app, "Promo Code Field", GetParam().code);
    app.Advance(0.3);
    if (attempt == 0) app.Screenshot(QString("promo-code-%1").arg(GetParam().code).toLower());
    app.Tap("Promo Code Submit");
    const bool good = GetParam().points > 0;
    Answer(attempt == 1 && good ? "This code has already been redeemed." : GetParam().message, "Okay");
    // Only the first attempt can succeed, so the page is expected there alone.
    if (attempt == 0 && GetParam().page) {
      const auto& browser = TheDevice().Browser();
      ASSERT_TRUE(app.WaitUntil([&] {
        return QUrl(browser.Address()).path() == GetParam().page && !browser.IsLoading();
      })) << "the page of the code opens after the player has read the result";
      app.Advance(0.5);
      app.Screenshot(QString("promo-code-%1-page").arg(GetParam().code).toLower());
      app.Tap("Back To App");
      ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Back To App"); }));
    }
    EXPECT_FALSE(app.Shown("Promo Code Busy"));
    // The same sum is expected after both attempts, which is what rules out a second grant. The
    // line below compares the balance on the screen with the same number.
    EXPECT_EQ(Balance(uid), before + GetParam().points);
    EXPECT_EQ(Points(), before + GetParam().points) << "the balance shown follows";
  }
  ExpectTheNextLinkToBeHandled();
}

// The codes serve as the names of the tests, so a new one must consist of letters, digits and
// underscores, as the framework demands.
INSTANTIATE_TEST_SUITE_P(, PromoCodes,
                         Values(PromoCase{"WELCOME100", "Your code was redeemed successfully.", 100},
                                PromoCase{"SPRING50", "This code has expired.", 0},
                                PromoCase{"LAUNCHDAY", "This code has already been redeemed.", 0},
                                PromoCase{"NOSUCHCODE", "Your redemption code was not redeemed successfully.", 0},
                                PromoCase{"GIVEAWAY25", "Your code was redeemed successfully.", 25, "/pages/social"}),
                         [](const auto& promo) { return std::string(promo.param.code); });

// Writes the code straight into the preference that keeps it, so the road tests what happens at
// sign-in apart from how a link got there.
TEST_F(ReferralRoad, ACodeKeptForAStandardAccountIsRedeemedOnceWhenOneSignsIn) {
  SignUp("omar@keltrum.example");
  const QString referrer = Uid();
  const QString code = QUrlQuery(QUrl(NewReferralLink())).queryItemValue("zorvo_code");
  SignOut();
  Preferences::SetString(ReferralHandler::kREFERRAL_TOKEN_PREF, code);
  const std::int64_t referrerBefore = Balance(referrer);
  // Read before the sign-up, because the redemption is expected to come with the new account and
  // not with the guest.
  const int redemptions = Redemptions();
  CredentialHandler::Instance()->SignUp("yara@keltrum.example", kPassword);
  Answer("Your code was redeemed successfully.", "Okay");
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  // Time for a second redemption to show itself. Without it the count could be right merely
  // because it was read too early.
  app.Advance(2);
  EXPECT_EQ(Redemptions(), redemptions + 1);
  // The key itself must be gone, and not just empty, so a later sign-in finds nothing to redeem.
  EXPECT_FALSE(Preferences::HasKey(ReferralHandler::kREFERRAL_TOKEN_PREF));
  EXPECT_EQ(Balance(referrer), referrerBefore + 200);
  EXPECT_FALSE(app.Shown("Okay"));
}

// Turns the referrals off through the server's remote configuration, which the app receives at its
// start.
class ReferralsSwitchedOff : public ReferralRoad {
 protected:
  ReferralsSwitchedOff() : ReferralRoad({.serverSettings = {{"remoteConfig", {{"enable_referrals", false}}}}}) {}
};

TEST_F(ReferralsSwitchedOff, TheRewardsCardHasNoReferralRowNorItsLine) {
  SignUp("ivo@keltrum.example");
  OpenAccount();
  // Scrolls to a row that stays on the same card, so the card is in view when the referral row is
  // looked for and not found.
  ScrollTo("Promo Code Button");
  EXPECT_FALSE(app.Shown("Referral Button"));
  EXPECT_FALSE(Find::Named("Referral Line"));
  EXPECT_TRUE(app.Shown("Points History Button"));
  app.Screenshot("account-rewards-card-without-referrals");
}

/// The referral page comes from a server of the test's, which can fail it or keep it loading.
class ReferralPageElsewhere : public ReferralRoad {
 protected:
  // Takes the shipped settings, changes the one address of the referral page and registers the
  // copy in their place. The rest stays as shipped. This runs after the base fixture has been
  // built and before the account view asks for the page.
  ReferralPageElsewhere() {
    QFile shipped(":/settings/AppSettings.json");
    EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
    Json settings = Json::parse(shipped.readAll().toStdString());
    settings["webPages"]["referralInfo"] = page.At("/referral/info").toString().toStdString();
    QFile written(_folder.filePath("AppSettings.json"));
    EXPECT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(QByteArray::fromStdString(settings.dump()));
    // Closing writes out what is still buffered, so the file is complete before it is registered
    // for reading.
    written.close();
    Resources::Register("AppSettings", QUrl::fromLocalFile(written.fileName()));
  }

  /// Up to the moment the panel asks for the player's referral page.
  void OpenReferralPage() {
    // A test must tell the server how to answer before it calls this, since the request goes out
    // here. Asking for the link first makes its code known to Uses, so TearDown also looks for it
    // in what the failing page leaves behind.
    SignUp("pia@keltrum.example");
    NewReferralLink();
    OpenAccountRow("Referral Button");
    // Waits for the request and not for a loaded page, because a page that stalls would never get
    // that far.
    ASSERT_TRUE(WaitInRealTime(app, [this] { return !page.RequestsFor("/referral/info").empty(); }));
  }

  // Later entries replace earlier ones, so this is the state as last reported. It is empty if none
  // was reported or the last report cleared it.
  QString WebViewState() const {
    QString state;
    for (const Json& key : app.Journal("crash_key")) {
      if (key.value("key", "") == "ZorvoWebViewState") state = key.value("value", QString());
    }
    return state;
  }

  TestWebServer page;

 private:
  QTemporaryDir _folder;
};

TEST_F(ReferralPageElsewhere, APageThatFailsToLoadIsReportedAndOkaySlidesThePanelOut) {
  // A page with a body is still a failure when its status says so: the panel must go by the status
  // and show its own message.
  page.Serve("/referral/info/", {.body = "<html><body>down</body></html>", .status = "500 Internal Server Error"});
  OpenReferralPage();
  const QString text = "Something went wrong! Please try again later.";
  ASSERT_TRUE(WaitInRealTime(app, [&] { return app.Shown(text); }));
  app.Advance(0.5);
  app.Screenshot("referral-panel-error");
  app.Tap("Okay");
  ASSERT_TRUE(app.WaitUntil([this] { return !app.Shown("Referral Panel"); }));
  EXPECT_FALSE(app.Shown(text));
  // The row is blocked while its panel is open, so it has to come back after a failure too, or the
  // player could not try again.
  EXPECT_TRUE(IsInteractable("Referral Button"));
  const auto reports = app.Journal("crash_report");
  // The last report is read below, and asking an empty list for its last entry is undefined, so
  // the test has to stop here if there is none.
  ASSERT_THAT(reports, Not(IsEmpty()));
  // The report must name the HTTP status but carry a placeholder for what it may not show, as the
  // address of the page holds the player's code.
  EXPECT_THAT(reports.back().value("message", QString()), AllOf(HasText("HTTP 500"), HasText("<hidden>")));
}

TEST_F(ReferralPageElsewhere, ClosingThePanelWhileItsPageLoadsStopsTheLoadAndFreesItsRows) {
  // The answer never comes, so the panel is sure to be still loading when it is closed.
  page.Serve("/referral/info/", {.stalls = true});
  OpenReferralPage();
  EXPECT_FALSE(IsInteractable("Referral Button")) << "while its page opens";
  EXPECT_EQ(WebViewState(), "view_referral_info");
  app.Advance(0.5);
  app.Tap("Referral Panel Close");
  ASSERT_TRUE(app.WaitUntil([this] { return !app.Shown("Referral Panel"); }));
  // A late result of the stopped load would surface in this second, before the checks that nothing
  // is left of it.
  app.Advance(1);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("ReferralHandler: OpenWebView was cancelled")));
  EXPECT_TRUE(IsInteractable("Referral Button"));
  EXPECT_TRUE(IsInteractable("Points History Button"));
  // The state was set when the page opened and must be cleared by the cancellation, or a later
  // crash would be put down to this page.
  EXPECT_EQ(WebViewState(), "");
  // Closing the panel is the player's choice and not a failure, so the error message must stay
  // away.
  EXPECT_FALSE(app.Shown("Something went wrong! Please try again later."));
}

// Builds a link whose action asks for a verification, unlike a referral link. The code goes in as
// it is, so it must need no escaping.
QString DiscordLink(const QString& code) {
  return QString(kLinkHost) + "/discord?zorvo_action=verifyDiscordCode&zorvo_code=" + code;
}

// Counts the lines that contain the text. The tests compare a reading before a step with one after
// it.
int LinesWith(const Driver& app, const QString& text) {
  return static_cast<int>(app.ConsoleLines().filter(text).size());
}

// A guest cannot have the code verified, so it waits for a sign-in without holding up the links
// behind it. After that the road covers the code's second life: a refusal keeps it for the next
// setup of the dashboard.
TEST_F(ReferralRoad, AGuestsDiscordLinkWaitsBesideTheLinksAndIsSubmittedOnceThePlayerSignsIn) {
  Uses("DISCORD-7QK2");
  const QString link = DiscordLink("DISCORD-7QK2");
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

  // The same code again is refused, and is kept for the next setup of the dashboard, which tries it once more. A link
  // that comes while the result is open is kept for that setup too: it is not submitted.
  TheDevice().SendLink(link);
  ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("This code has already been redeemed."); }));
  // Both counts are taken while the result is still open, so that the next link's arrival and its
  // submission can be told apart: the first count must rise and the second must not.
  const int submitted = LinesWith(app, "Submitted verification code");
  const int received = LinesWith(app, "Received and cached verification token");
  TheDevice().SendLink(link);
  // Waiting for the arrival gives the next check its meaning, since an unchanged number of
  // submissions would prove nothing if the link had not come in yet.
  ASSERT_TRUE(app.WaitUntil([&] { return LinesWith(app, "Received and cached verification token") > received; }));
  app.Advance(0.5);
  EXPECT_EQ(LinesWith(app, "Submitted verification code"), submitted);
  Answer("This code has already been redeemed.", "Okay");
  EXPECT_EQ(Preferences::GetString(DiscordVerificationLinkHandler::kDISCORD_VERIFICATION_PREF), "DISCORD-7QK2");
  // Sets the dashboard up again, which submits the kept code once more. The refusal repeats and
  // the balance stays as it was.
  DashboardManager::Instance()->RefreshUI(true);
  Answer("This code has already been redeemed.", "Okay");
  EXPECT_EQ(Balance(uid), before + 150);
  ExpectTheNextLinkToBeHandled();
}

// Tells two pieces of state apart: the flag that a link is waiting, and the code kept in the
// preferences. A refusal clears the flag but leaves the code.
TEST_F(ReferralRoad, AGuestsDiscordLinkThatIsRefusedLeavesTheDashboardToRetryAndTheNextLinkToWait) {
  Uses("LAUNCHDAY");
  Uses("DISCORD-7QK2");
  // Reads the preference afresh on each call, so it can be compared before and after a step.
  const auto kept = [] { return Preferences::GetString(DiscordVerificationLinkHandler::kDISCORD_VERIFICATION_PREF); };
  TheDevice().SendLink(DiscordLink("LAUNCHDAY"));
  ASSERT_TRUE(app.WaitUntil([] { return DiscordVerificationLinkHandler::WaitingToVerify; }));
  CredentialHandler::Instance()->SignUp("lea@keltrum.example", kPassword);
  Answer("This code has already been redeemed.", "Okay");
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  EXPECT_FALSE(DiscordVerificationLinkHandler::WaitingToVerify) << "no link waits any more";
  EXPECT_EQ(kept(), "LAUNCHDAY");
  DashboardManager::Instance()->RefreshUI(true);
  Answer("This code has already been redeemed.", "Okay");

  SignOut();
  TheDevice().SendLink(DiscordLink("DISCORD-7QK2"));
  ASSERT_TRUE(app.WaitUntil([] { return DiscordVerificationLinkHandler::WaitingToVerify; }));
  // The refused code was still kept up to here, and the new link's code has taken its place, so
  // the sign-up below submits the new one and not the old.
  EXPECT_EQ(kept(), "DISCORD-7QK2");
  // Another address than before, because the first one already has an account.
  CredentialHandler::Instance()->SignUp("lea.two@keltrum.example", kPassword);
  Answer("Your verification code was redeemed successfully.", "Okay");
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  // A success empties the preference, unlike the refusal above, so no later setup of the dashboard
  // submits the code again.
  EXPECT_EQ(kept(), "");
  EXPECT_FALSE(DiscordVerificationLinkHandler::WaitingToVerify);
  ExpectTheNextLinkToBeHandled();
}

}  // namespace
