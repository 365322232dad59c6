/*
 * Taps the buttons of a running dashboard and checks what they start, show, play and log. For
 * cash-out, CashOutCard signs a standard account up, and its Show patches the server's next answer
 * and refreshes the dashboard, after which Shown lists the parts that are visible. The
 * parameterized test starts a new card for each state, whereas the tests after it take one card
 * through several states, to catch what an earlier state leaves behind.
 */
#include "backend/auth/IProxyUser.h"
#include "engine/input/AbstractButton.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "shell/dashboard/DashboardApp.h"
#include "ui/widgets/Shine.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Shown walks this list from top to bottom, and QStringList compares in order, so every expected
// list has to name its parts in the order used here.
const QStringList kCashOutParts{"Cash Out Ready",
                                "Cash Out Button",
                                "Cash Out Unavailable Button",
                                "Cash Out Not Enough Points",
                                "Cash Out Processing",
                                "Cash Out Complete",
                                "Cash Out Timer",
                                "Cash Out Pending Review"};

TEST(DashboardButtons, TwoQuickPressesOfPlayLeaveForTheGameOnceAndKeepItsLoadingScreen) {
  DashboardApp dashboard;
  dashboard.Open();
  Driver& app = dashboard.app;
  int loadingScreens = 0;
  const Lifetime counting;
  Scenes::Loaded.Subscribe(counting, [&](const QString& scene) { loadingScreens += scene == "loading"; });
  // A value other than 0, so that the 0 read below shows that play has reset it; the default of -1
  // there tells a missing key from a reset one.
  Preferences::SetInt("PlaySession", 3);

  app.Tap("Play");
  app.Tap("Play");
  ASSERT_TRUE(app.WaitUntil([&] { return loadingScreens > 0; }));
  app.Advance(1);
  EXPECT_EQ(loadingScreens, 1);
  EXPECT_THAT(app.ConsoleLines().filter("DashboardHandler: PrePlay()"), SizeIs(1));
  EXPECT_EQ(Preferences::GetInt("PlaySession", -1), 0);
  EXPECT_THAT(app.Speaker().heard.filter("playButton"), SizeIs(2));
  const auto presses = std::ranges::count_if(app.Journal("analytics"), [](const Json& event) {
    return event["name"] == "clicked_play" && event["parameters"]["signed_in"] == 1;
  });
  EXPECT_EQ(presses, 2);

  // By now the check on the loading screen is due. It must not take the game's loading screen for
  // one that failed to go, so the single hide request of the first setup stays the only one.
  app.Advance(DashboardManager::kLoadingScreenCheckSeconds);
  EXPECT_EQ(dashboard.Count("OnHideLoad"), 1) << "the loading screen that play brought is the game's";
  EXPECT_TRUE(dashboard.LoadingScreenIsUp());
  EXPECT_THAT(app.ConsoleLines().filter("Loading screen has successfully unloaded!"), SizeIs(1));
}

TEST(DashboardButtons, TheInfoWindowOfPartyPowerOpensAndCloses) {
  DashboardApp dashboard;
  dashboard.Open();
  Driver& app = dashboard.app;
  app.Tap("Party Power Info Button");
  EXPECT_TRUE(dashboard.IsShown("Party Power Info"));
  app.Screenshot("dashboard-party-power-info");
  app.Tap("Party Power Info Close");
  EXPECT_FALSE(dashboard.IsShown("Party Power Info"));
  EXPECT_THAT(app.Speaker().heard, ElementsAre("uiButton1")) << "only closing it clicks";
}

/// A cash-out configuration from the server, and what the cash-out card shows for it.
struct CashOut {
  const char* name;
  Json patch;
  QStringList shown;
  /// The face of the unavailable button: "grey" or "green".
  const char* face = "grey";
  bool shines = false;
};

void PrintTo(const CashOut& cashOut, std::ostream* out) {
  *out << cashOut.name;
}

// Only "NONE" makes a cash-out available. The comparison goes through std::string because two char
// pointers would be compared by address. Without a second argument the last cash-out is an empty
// object.
Json Code(const char* code, Json lastCashout = Json::object()) {
  return {{"unavailableCashoutCode", code},
          {"isCashoutAvailable", code == std::string("NONE")},
          {"lastCashout", std::move(lastCashout)}};
}

Json Record(const char* status, bool notified) {
  return {{"status", status}, {"cashoutId", "c-481"}, {"userInAppNotified", notified}, {"amountQrv", "3.00"}};
}

/// A standard account, which sees the cash-out card, and the card as the next answer about cash-out sets it.
class CashOutCard {
 public:
  // The account is created before the dashboard loads, so the first setup is already that of a
  // standard account. EXPECT_TRUE is used because a fatal ASSERT cannot return from a constructor.
  CashOutCard() {
    dashboard.StartServices();
    app.Await(Auth::User().CreateUserWithEmailAndPasswordAsync("player@keltrum.example", "A long passphrase 1"));
    dashboard.LoadDashboard();
    EXPECT_TRUE(app.WaitUntil([&] { return dashboard.setups > 0 && !dashboard.Manager().IsSettingUpUI(); }));
  }

  // The answer is patched before the refresh that fetches it. For TOO_SOON the end of the wait is
  // set here, since it counts from the moment of the call: 4 min 30 s ahead, which still reads
  // "4min " until 30 s have gone by.
  void Show(Json patch) {
    if (patch["unavailableCashoutCode"] == "TOO_SOON") {
      patch["nextCashoutAvailableAt"] = Time::UtcNow().addSecs(4 * 60 + 30).toMSecsSinceEpoch();
    }
    dashboard.PatchNextAnswer(UserDataManager::CashoutConfigFunc, patch);
    dashboard.Refresh(false);
  }

  QStringList Shown() const {
    QStringList shown;
    for (const QString& part : kCashOutParts) {
      if (dashboard.IsShown(part)) shown << part;
    }
    return shown;
  }

  DashboardApp dashboard;
  // A reference into the member above, which therefore has to be declared first.
  Driver& app = dashboard.app;
};

struct ACashOutState : testing::TestWithParam<CashOut> {};

TEST_P(ACashOutState, ShowsItsCaptionAndItsButton) {
  const CashOut& cashOut = GetParam();
  CashOutCard card;
  card.Show(cashOut.patch);
  card.app.Advance(0.7);

  EXPECT_EQ(card.Shown(), cashOut.shown);
  if (card.Shown().contains("Cash Out Unavailable Button")) {
    QQuickItem* button = Find::Named("Cash Out Unavailable Button");
    EXPECT_THAT(button->property("source").toUrl().toString(), HasText(QString("cashout-") + cashOut.face));
    EXPECT_EQ(Find::On<Shine>(button)->IsSweeping(), cashOut.shines);
  }
  if (card.Shown().contains("Cash Out Timer")) EXPECT_EQ(card.dashboard.TextOf("Cash Out Reset Time"), "4min ");
  card.app.Screenshot(QString("dashboard-cashout-") + cashOut.name);
}

const QString kReady = "Cash Out Ready";
const QString kButton = "Cash Out Button";
const QString kUnavailable = "Cash Out Unavailable Button";

// TOO_SOON alone does not settle the caption; the last cash-out does. PENDING and
// PENDING_LIGHTNING give "Processing"; COMPLETE gives "Complete" on a green, shining button until
// the player has been notified, and the timer afterwards; an empty record gives the timer as well.
// NO_PLATFORM and a code that the card does not know show none of the parts. Test names may hold
// only letters, digits and underscores, hence the removed hyphens: "no-platform" becomes
// "noplatform".
INSTANTIATE_TEST_SUITE_P(
    , ACashOutState,
    testing::Values(
        CashOut{"available", Code("NONE"), {kReady, kButton}},
        CashOut{"not-enough-points", Code("BELOW_MINIMUM_POINTS"), {kUnavailable, "Cash Out Not Enough Points"}},
        CashOut{"processing", Code("TOO_SOON", Record("PENDING", false)), {kUnavailable, "Cash Out Processing"}},
        CashOut{"processing-lightning",
                Code("TOO_SOON", Record("PENDING_LIGHTNING", true)),
                {kUnavailable, "Cash Out Processing"}},
        CashOut{"timer", Code("TOO_SOON", Record("COMPLETE", true)), {kUnavailable, "Cash Out Timer"}},
        CashOut{"timer-without-record", Code("TOO_SOON"), {kUnavailable, "Cash Out Timer"}},
        CashOut{"complete",
                Code("TOO_SOON", Record("COMPLETE", false)),
                {kUnavailable, "Cash Out Complete"},
                "green",
                true},
        CashOut{"no-platform", Code("NO_PLATFORM"), {}}, CashOut{"unknown-code", Code("ACCOUNT_FROZEN"), {}},
        CashOut{"pending-review",
                [] {
                  Json patch = Code("NONE");
                  patch["pendingReviewMessage"] = "We are checking your last cash-out. This takes up to two days.";
                  return patch;
                }(),
                {kReady, kButton, "Cash Out Pending Review"}}),
    [](const auto& cashOut) { return QString(cashOut.param.name).remove('-').toStdString(); });

TEST(DashboardButtons, ACashOutStateGivesWayToTheNextOne) {
  CashOutCard card;
  card.Show(Code("BELOW_MINIMUM_POINTS"));
  card.Show(Code("NONE"));
  EXPECT_EQ(card.Shown(), QStringList({kReady, kButton})) << "the not-enough caption goes with the unavailable button";
  card.Show(Code("TOO_SOON", Record("COMPLETE", false)));
  EXPECT_EQ(card.Shown(), QStringList({kUnavailable, "Cash Out Complete"}));
  const auto* shine = Find::On<Shine>(Find::Named(kUnavailable));
  card.app.Advance(0.7);
  EXPECT_TRUE(shine->IsSweeping()) << "a finished cash-out shines on the button that it brings back";
  // The record differs from the one before only in being notified, which is enough to end the
  // shine.
  card.Show(Code("TOO_SOON", Record("COMPLETE", true)));
  card.app.Advance(2);
  EXPECT_FALSE(shine->IsSweeping()) << "the grey face does not shine";
  EXPECT_THAT(card.app.ConsoleLines(Console::Level::Error), testing::IsEmpty());
}

TEST(DashboardButtons, APendingReviewIsExplainedWhenThePlayerAsksAboutIt) {
  CashOutCard card;
  card.Show(Code("NONE"));
  const auto* button = qobject_cast<AbstractButton*>(Find::Named(kButton));
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->IsInteractable()) << "the card opens the cash-out view";

  Json patch = Code("NONE");
  patch["pendingReviewMessage"] = "We are checking your last cash-out.";
  // The cash-out itself stays available; the message alone makes the button open the explanation.
  card.Show(patch);
  card.app.Tap(kButton);
  EXPECT_TRUE(card.app.Shown("Pending Review"));
  EXPECT_TRUE(card.app.Shown("We are checking your last cash-out."));
  EXPECT_THAT(card.app.Speaker().heard, testing::Contains("cashOutButton"));
  card.app.Tap("Okay");
  EXPECT_FALSE(card.app.Shown("Pending Review"));

  card.Show(Code("NONE"));
  EXPECT_FALSE(card.dashboard.IsShown("Cash Out Pending Review"));
  EXPECT_TRUE(button->IsInteractable()) << "once the review is over, the card opens the cash-out view again";
}

}  // namespace
