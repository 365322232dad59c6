// A player's way through a platform cash-out against the local server, as taps and typing: the steps that the road
// tests of the cash-out share, and what the screen and the server say at the end.
#pragma once

#include "cashout/CashOut.h"
#include "engine/time/Time.h"
#include "local/backend/LocalFunctions.h"
#include "roads/AccountRoad.h"
#include "support/ServerLedger.h"

class CashOutPlatformRoad : public AccountApp {
 public:
  static constexpr auto kPlayer = "tess@keltrum.example";
  static constexpr auto kPayoutAddress = "tess.tippet@keltrum.example";
  static constexpr auto kCountry = "Country France";
  /// The local server's minimum is three games' points.
  static constexpr int kGamesToTheMinimum = 3;
  /// Longer than the server's processing time and the wait between cash-outs.
  static constexpr double kProcessingSeconds = 2 * 60 + 5;
  static constexpr double kWaitSeconds = 5 * 60;

  using AccountApp::AccountApp;

  static LocalFunctions& Functions() { return dynamic_cast<LocalFunctions&>(FunctionsService::Get()); }

  static bool ViewIs(UIView::Visibility visibility) {
    const UIView* view = ViewOf(UIController::View::CashOut);
    return view && view->GetVisibility() == visibility;
  }

  /// The first item of these that shows, or empty.
  QString FirstShown(const QStringList& names) const {
    for (const QString& name : names) {
      if (app.Shown(name)) return name;
    }
    return {};
  }

  /// The state that the dashboard's cash-out card shows.
  QString Card() const {
    return FirstShown(
        {"Cash Out Ready", "Cash Out Not Enough Points", "Cash Out Processing", "Cash Out Complete", "Cash Out Timer"});
  }

  /// The view's screen, once its set-up has ended.
  QString Screen() const {
    if (app.Shown("Cash Out Busy")) return {};
    return FirstShown({"Processing Panel", "Complete Panel", "Too Soon Panel", "Not Enough Points Panel",
                       "Unavailable Panel", "Email Step", "Account Question", "Currency Page", "Platform Page"});
  }

  void SignUpWithTheMinimum() {
    SignUp(kPlayer);
    PlayGames(kGamesToTheMinimum);
  }

  /// From the dashboard's card, until the view shows one of its screens.
  void OpenCashOut() {
    ASSERT_TRUE(app.WaitUntil([&] { return IsOnDashboard() && !Card().isEmpty(); }));
    app.Advance(0.5);
    app.Tap(app.Shown("Cash Out Button") ? "Cash Out Button" : "Cash Out Unavailable Button");
    ASSERT_TRUE(app.WaitUntil([] { return ViewIs(UIView::Visibility::Visible); }));
    ASSERT_TRUE(app.WaitUntil([&] { return !Screen().isEmpty(); }, 20)) << "the view never set itself up";
    app.Advance(1);
  }

  /// Leaves the view by its close button, as the player does from any screen.
  void CloseCashOut() {
    app.Tap(app.Shown("Cash Out Back") ? "Cash Out Back" : "Cash Out Close");
    ASSERT_TRUE(app.WaitUntil([&] { return IsOnDashboard(); }));
  }

  void ToEmailStep() {
    app.Tap("Platform Tippet");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Currency Keltrum"); }));
    app.Advance(0.5);
    app.Tap("Currency Keltrum");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Account Question") || app.Shown("Email Step"); }));
    app.Advance(0.5);
    if (app.Shown("Account Question")) app.Tap("Own Account");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Email Step"); }));
  }

  void TypePayoutAddress() {
    QQuickItem* input = app.Shown("Cash Out Email");
    ASSERT_TRUE(input);
    input->setProperty("text", QString());
    app.Tap(input->mapToItem(Stage::Get(), input->boundingRect().center()));
    app.Type(kPayoutAddress);
  }

  /// A quick second tap lands where the first did, on whatever covers the button by then.
  void TapQuickly(const QString& name, int taps) {
    QQuickItem* button = app.Shown(name);
    ASSERT_TRUE(button) << name.toStdString() << " is not shown";
    const QPointF centre = button->mapToItem(Stage::Get(), button->boundingRect().center());
    app.Tap(name);
    for (int tap = 1; tap < taps; ++tap) app.Tap(centre);
  }

  /// Taps "Cash Out" and confirms the address, with `taps` on the confirmation, which sends the request.
  void SubmitAndConfirm(int taps = 1) {
    app.Tap("Cash Out Submit");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Cash Out Confirmation"); }));
    app.Advance(0.4);
    ASSERT_NO_FATAL_FAILURE(TapQuickly("OK", taps));
  }

  void ChooseCountry(int taps = 1) {
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Open Country List") && !app.Shown("Country Busy"); }));
    app.Advance(0.4);
    app.Tap("Open Country List");
    QQuickItem* filter = nullptr;
    ASSERT_TRUE(app.WaitUntil([&] { return (filter = app.Shown("Country Filter Input")) != nullptr; }));
    app.Tap(filter->mapToItem(Stage::Get(), filter->boundingRect().center()));
    app.Type("France");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(kCountry); }));
    app.Tap(kCountry);
    ASSERT_NO_FATAL_FAILURE(TapQuickly("Submit Country", taps));
  }

  /// Past the alert that tells where the code went, with the code from the phone's mailbox.
  void EnterTheMailedCode() {
    Answer("Verify Cash Out Email!", "Okay!");
    app.Type(CopyCodeFromTheNewestMail());
  }

  /// The fetch of the configuration that the server answers now, as the view and the card read it.
  Json ServerConfig() {
    return app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::CashoutConfigFunc)).Data;
  }

  /// The screen and the card state that this configuration of the server calls for.
  static std::pair<QString, QString> ExpectedFor(const Json& config) {
    const QString code = config.value("unavailableCashoutCode", QString());
    const Json last = config.value("lastCashout", Json::object());
    if (code == "BELOW_MINIMUM_POINTS") return {"Not Enough Points Panel", "Cash Out Not Enough Points"};
    if (code == "NONE") return {"Platform Page", "Cash Out Ready"};
    if (last.value("status", "") == "PENDING") return {"Processing Panel", "Cash Out Processing"};
    if (!last.value("userInAppNotified", false)) return {"Complete Panel", "Cash Out Complete"};
    return {"Too Soon Panel", "Cash Out Timer"};
  }

  QString Uid() { return app.Await(Auth::User().GetUidAsync()); }

  std::vector<Json> CallsOf(const QString& function) const {
    std::vector<Json> calls;
    for (const Json& call : app.Journal("server_call")) {
      if (call.value("function", "") == function.toStdString()) calls.push_back(call);
    }
    return calls;
  }
};
