// Two players on one phone, one after the other. The first has a balance, streak points, quests under way, messages,
// a referral link and a cash-out on its way; then it signs out, and later another account signs in. Neither the guest
// that the sign-out leaves nor the next account sees anything of the first, on any screen that shows a player's data.
#include <QUrlQuery>

#include "accounts/Typing.h"
#include "engine/web/WebView.h"
#include "framework/helpers/Formatting.h"
#include "local/server/ServerHarness.h"
#include "local/server/SqliteDatabase.h"
#include "roads/CashOutPlatformRoad.h"
#include "roads/StreakWindowSteps.h"
#include "support/RealTime.h"
#include "ui/widgets/AccountUidDisplay.h"

using namespace testing;

namespace {

constexpr auto kNext = "noor@keltrum.example";
constexpr auto kNextPassword = "Other#Pass2";
/// Not as many as the first player's, so that no figure of the two agrees by chance.
constexpr int kNextGames = 2;
constexpr int kFirstMessages = 2;
/// Worth a hundred points.
constexpr auto kCode = "WELCOME100";

/// What the screens show of the signed-in player, gathered by visiting each of them.
struct Seen {
  QString balance;
  QString streakPoints;
  QString card;
  QString badge;
  QString email;
  QString accountPoints;
  QString uid;
  QString cashOutScreen;
  QString cashOutPoints;
  /// "id progress/required" for each row of the streak window's quest list.
  QStringList quests;
  /// The bearer that the points history and the referral page were asked for with.
  QByteArray historyBearer;
  QByteArray referralBearer;
  QString referralLink;
};

/// Made before the app, so that it starts on a returning player's profile.
struct ReturningProfile {
  const ReturningPlayer player;
};

class OnePhoneTwoPlayers : public Test, protected ReturningProfile, public CashOutPlatformRoad {
 protected:
  /// Drawn, so that the web engine shows its pages.
  OnePhoneTwoPlayers() : CashOutPlatformRoad(Driver::Options{.profile = player.profile.path(), .draws = true}) {}

  void SetUp() override { Start(); }

  /// The next player's account, made as another phone would, with a game of its own.
  void MakeTheNextAccount() {
    ServerHarness elsewhere;
    elsewhere.UseServerAt(Functions().Link().Server());
    const ServerHarness::Session next = elsewhere.NewStandard(kNext, kNextPassword);
    elsewhere.PlayGames(next, kNextGames);
  }

  /// Unread messages in the player's centre, as the server's own messages are kept.
  void SendMessagesTo(const QString& uid, int count) const {
    SqliteDatabase database(app.Profile() + "/server/server.sqlite3");
    for (int message = 0; message < count; ++message) {
      database.Execute(
          "INSERT INTO messages (uid, kind, title, body, offer, is_popup, created_at) VALUES (?, ?, ?, ?, ?, 0, ?)",
          {uid, QString("news"), QString("News %1").arg(message), QString("For you alone."), QString(),
           std::int64_t{Time::UtcNow().toMSecsSinceEpoch()}});
    }
  }

  /// The current player's configuration as the server answers it now, read past the app's cache.
  std::shared_ptr<UserRewardConfig> ServerTruth() {
    return UserRewardConfig::From(
        Auth::User().Snapshot(),
        app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::UserRewardConfigFunc)));
  }

  static QStringList QuestsOf(const UserRewardConfig& config) {
    QStringList quests;
    if (!config.QuestConfig()) return quests;
    for (const auto& quest : config.QuestConfig()->Quests()) {
      quests << QString("%1 %2/%3")
                    .arg(quest->QuestId().value_or(""))
                    .arg(quest->Progress())
                    .arg(quest->RequiredProgress());
    }
    quests.sort();
    return quests;
  }

  QStringList QuestRowsShown() const {
    QStringList rows;
    for (QQuickItem* row : Find::Subtree(Find::Named("Streak Quests"))) {
      if (!row->objectName().startsWith("Quest Display: ")) continue;
      QString progress;
      for (const QQuickItem* label : Find::Subtree(row)) {
        const QString text = label->property("text").toString();
        if (text.contains('/')) progress = text;
      }
      rows << row->objectName().mid(QString("Quest Display: ").size()) + " " + progress;
    }
    rows.sort();
    return rows;
  }

  static QByteArray BearerOfPage(const QString& path) {
    for (const WebView* view : Find::AllOfType<WebView>()) {
      if (!view->Url().path().startsWith(path)) continue;
      for (const auto& [name, value] : view->CustomHeaders()) {
        if (name == "Authorization") return value;
      }
    }
    return {};
  }

  static QUrl UrlOfPage(const QString& path) {
    for (const WebView* view : Find::AllOfType<WebView>()) {
      if (view->Url().path().startsWith(path)) return view->Url();
    }
    return {};
  }

  static bool ShowsPage(const QString& path) {
    return std::ranges::any_of(Find::AllOfType<WebView>(), [&](const WebView* view) {
      return !view->IsLoading() && view->Url().path().startsWith(path) && view->PageItem() &&
             view->PageItem()->isVisible();
    });
  }

  QByteArray Bearer() { return "Bearer " + app.Await(Auth::User().GetIdTokenAsync(false)).toUtf8(); }

  struct Page {
    QByteArray bearer;
    QUrl url;
  };

  /// Opens a row of the account view whose panel shows a server page, and closes the panel again.
  Page OpenPanelPage(const QString& row, const QString& path) {
    ScrollTo(row);
    app.Tap(row);
    EXPECT_TRUE(WaitInRealTime(app, [&] { return ShowsPage(path); })) << path.toStdString() << " did not show";
    app.Advance(1);
    const Page page{BearerOfPage(path), UrlOfPage(path)};
    app.Tap("Referral Panel Close");
    EXPECT_TRUE(app.WaitUntil([this] { return !app.Shown("Referral Panel"); }));
    app.Advance(0.5);
    return page;
  }

  void ReadTheAccountView(Seen& seen, const QString& screenshots) {
    OpenAccount();
    seen.email = TextOf("Account Email");
    seen.accountPoints = TextOf("Account Points");
    app.Screenshot(screenshots + "-account");
    if (Auth::User().IsStandardAccount()) {
      seen.historyBearer = OpenPanelPage("Points History Button", "/referral/ledger").bearer;
      const Page referral = OpenPanelPage("Referral Button", "/referral/info");
      seen.referralBearer = referral.bearer;
      seen.referralLink = QUrlQuery(referral.url).queryItemValue("referralUrl");
    } else {
      EXPECT_FALSE(app.Shown("Referral Button")) << "a guest has no referral row";
    }
    ScrollTo("Account Details Button");
    app.Tap("Account Details Button");
    EXPECT_TRUE(app.WaitUntil([&] { return !TextOf("Account Uid").isEmpty(); }));
    seen.uid = TextOf("Account Uid");
    app.Tap("Details Header Back");
    EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Account Header Back"); }));
    app.Advance(0.5);
    app.Tap("Account Header Back");
    EXPECT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  }

  void ReadTheCashOutView(Seen& seen, const QString& screenshots) {
    if (Auth::User().IsLimitedAccount()) {
      // A guest has no card; the view comes after a game and begins at the sign-in gate.
      UIController::Instance()->ToCashOut();
      EXPECT_TRUE(app.WaitUntil([&] { return ViewIs(UIView::Visibility::Visible) && app.Shown("Sign In Gate"); }));
      app.Advance(1);
      seen.cashOutScreen = "Sign In Gate";
    } else {
      OpenCashOut();
      seen.cashOutScreen = Screen();
    }
    seen.cashOutPoints = TextOf("Cash Out Points");
    app.Screenshot(screenshots + "-cash-out");
    CloseCashOut();
  }

  void ReadTheStreakWindow(Seen& seen, const QString& screenshots) {
    StreakWindowSteps::OpenFromThePanel(*this);
    seen.quests = QuestRowsShown();
    app.Screenshot(screenshots + "-streak-window");
    StreakWindowSteps::CollectAndClose(app);
    EXPECT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  }

  /// Every screen of the player, visited as a player goes; `screenshots` names the pictures.
  Seen Visit(const QString& screenshots) {
    Seen seen;
    EXPECT_TRUE(app.WaitUntil([this] { return IsOnDashboard() && app.Shown("Streak Panel"); }, 20));
    // First, since collecting the quests that hold the player in the window changes the balance.
    ReadTheStreakWindow(seen, screenshots);
    app.Advance(3);
    seen.balance = TextOf("Balance");
    seen.streakPoints = TextOf("Streak Points");
    seen.card = Card();
    seen.badge = app.Shown("Notification Centre Badge") ? TextOf("Notification Centre Count") : QString();
    app.Screenshot(screenshots + "-dashboard");
    ReadTheAccountView(seen, screenshots);
    ReadTheCashOutView(seen, screenshots);
    return seen;
  }

  /// What the screens must show of the player signed in now, from the server's own answers.
  void ExpectTheServersTruth(const Seen& seen) {
    const auto truth = ServerTruth();
    const QString points = Formatting::FormatZorvoPoints(truth->ZorvoPoints());
    EXPECT_EQ(seen.balance, points);
    EXPECT_EQ(seen.accountPoints, points + " Points");
    EXPECT_EQ(seen.streakPoints, Formatting::FormatZorvoPoints(truth->StreakConfig()->Points()));
    EXPECT_EQ(seen.quests, QuestsOf(*truth));
    EXPECT_EQ(seen.uid, AccountUidDisplay::TextFor(Uid(), true));
    if (Auth::User().IsStandardAccount()) {
      EXPECT_EQ(seen.email, Auth::User().Email());
      const auto [screen, card] = ExpectedFor(ServerConfig());
      EXPECT_EQ(seen.cashOutScreen, screen);
      EXPECT_EQ(seen.card, card);
      EXPECT_EQ(seen.cashOutPoints, points);
      EXPECT_EQ(seen.historyBearer, Bearer());
      EXPECT_EQ(seen.referralBearer, Bearer());
    } else {
      EXPECT_EQ(seen.email, "Guest");
    }
  }

  static void ExpectNothingOf(const Seen& first, const Seen& next) {
    EXPECT_NE(next.uid, first.uid);
    EXPECT_NE(next.email, first.email);
    EXPECT_NE(next.balance, first.balance);
    EXPECT_NE(next.streakPoints, first.streakPoints);
    EXPECT_NE(next.quests, first.quests);
    EXPECT_NE(next.card, first.card);
    EXPECT_NE(next.cashOutScreen, first.cashOutScreen);
    EXPECT_EQ(next.badge, QString()) << "the first player's messages";
    EXPECT_NE(next.historyBearer, first.historyBearer);
    EXPECT_NE(next.referralBearer, first.referralBearer);
    if (!next.referralLink.isEmpty()) EXPECT_NE(next.referralLink, first.referralLink);
  }

  void SignOutByTheAccountView() {
    OpenAccount();
    ScrollTo("Sign Out Button");
    app.Tap("Sign Out Button");
    ASSERT_TRUE(app.WaitUntil([this] { return Auth::User().IsLimitedAccount() && IsOnDashboard(); }, 20));
  }

  /// From the account view's invitation, past the offer to continue as the last account.
  void SignInByTheAccountView(const QString& email, const QString& password) {
    OpenAccount();
    app.Tap("Account Sign In Button");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Provider Step") || app.Shown("Use Another Account"); }));
    app.Advance(0.5);
    if (app.Shown("Use Another Account")) {
      app.Tap("Use Another Account");
      ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Provider Step") && !app.Shown("Continue Popup"); }));
      app.Advance(0.5);
    }
    app.Tap("Email Button");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Email Field") && !app.Shown("Sign-In Busy"); }));
    app.Advance(0.5);
    Fill(app, "Email Field", email);
    app.Tap("Email Continue");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Password Field") && !app.Shown("Sign-In Busy"); }));
    app.Advance(0.5);
    Fill(app, "Password Field", password);
    app.PressKey(Qt::Key_Return);
    ASSERT_TRUE(app.WaitUntil([&] { return Auth::User().Email() == email && IsOnDashboard(); }, 20));
  }

  void RedeemACode() {
    OpenAccount();
    ScrollTo("Promo Code Button");
    app.Tap("Promo Code Button");
    ASSERT_TRUE(app.WaitUntil([this] { return app.Shown("Promo Code Field"); }));
    Fill(app, "Promo Code Field", kCode);
    app.Tap("Promo Code Submit");
    Answer("Your code was redeemed successfully.", "Okay");
    app.Tap("Promo Code Header Back");
    app.Advance(1);
    app.Tap("Account Header Back");
    ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  }

  /// The first player's cash-out, sent and waiting for its processing.
  void CashOutTheMinimum() {
    OpenCashOut();
    ASSERT_EQ(Screen(), "Platform Page");
    ToEmailStep();
    TypePayoutAddress();
    SubmitAndConfirm();
    ChooseCountry();
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Verify Cash Out Email"); }, 10));
    app.Advance(0.5);
    EnterTheMailedCode();
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Processing Panel"); }, 20));
    app.Advance(1);
    CloseCashOut();
  }
};

TEST_F(OnePhoneTwoPlayers, NeitherTheGuestThatASignOutLeavesNorTheNextAccountSeesAnythingOfTheFirst) {
  MakeTheNextAccount();
  SignUpWithTheMinimum();
  CashOutTheMinimum();
  const QString firstUid = Uid();
  SendMessagesTo(firstUid, kFirstMessages);
  // The cash-out took every point; a code brings a balance again.
  RedeemACode();
  app.Await(CloudFunctions::CallHttpsFunctionAsync("zorvosdk-createReferral"));

  const Seen first = Visit("identity-first");
  ExpectTheServersTruth(first);
  ASSERT_EQ(first.badge, QString::number(kFirstMessages));
  ASSERT_EQ(first.card, "Cash Out Processing");
  ASSERT_FALSE(first.referralLink.isEmpty());
  ASSERT_NE(first.streakPoints, "0");

  SignOutByTheAccountView();
  const Seen guest = Visit("identity-guest");
  ExpectTheServersTruth(guest);
  ExpectNothingOf(first, guest);

  SignInByTheAccountView(kNext, kNextPassword);
  const Seen next = Visit("identity-next");
  ExpectTheServersTruth(next);
  ExpectNothingOf(first, next);
  EXPECT_TRUE(ServerLedger(app.Profile())->IsBalanced(firstUid));
}

}  // namespace
