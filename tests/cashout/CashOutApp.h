// The dashboard of a signed-in player with the cash-out view, and the ways through that view that its tests share.
#pragma once

#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "cashout/CashOut.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/Stage.h"
#include "shell/dashboard/DashboardApp.h"

class CashOutApp {
 public:
  static constexpr auto kEmail = "player@keltrum.example";

  explicit CashOutApp(DashboardApp::Options options = {}) : dashboard(options) {
    dashboard.StartServices();
    app.Await(Auth::User().CreateUserWithEmailAndPasswordAsync(kEmail, "A long passphrase 1"));
    EarnTheMinimum();
    dashboard.LoadDashboard();
    EXPECT_TRUE(app.WaitUntil([&] { return dashboard.setups > 0 && !dashboard.Manager().IsSettingUpUI(); }));
  }

  /// Three games' worth of points, the least that the local server lets a player cash out.
  void EarnTheMinimum() {
    for (int game = 0; game < 3; ++game) {
      app.Await(CloudFunctions::CallHttpsFunctionAsync("zorvosdk-levelComplete"));
    }
  }

  static bool ViewIs(UIView::Visibility visibility) {
    const UIView* view = UIController::Instance()->GetUIView(UIController::View::CashOut);
    return view && view->GetVisibility() == visibility;
  }

  /// From the dashboard's card, until the view has set itself up and shows `page`.
  void Open(const QString& page = "Platform Page") {
    const auto card = [&] {
      return app.Shown("Cash Out Button")               ? "Cash Out Button"
             : app.Shown("Cash Out Unavailable Button") ? "Cash Out Unavailable Button"
                                                        : "";
    };
    ASSERT_TRUE(app.WaitUntil([&] { return *card() != 0; }));
    app.Tap(card());
    ASSERT_TRUE(app.WaitUntil([] { return ViewIs(UIView::Visibility::Visible); }));
    const bool shown = app.WaitUntil([&] { return !app.Shown("Cash Out Busy") && app.Shown(page); });
    if (!shown) app.Screenshot("cashout-not-" + QString(page).remove(' ').toLower());
    ASSERT_TRUE(shown) << page.toStdString() << " never showed";
  }

  /// Through the platform, the currency and the account question to the e-mail step.
  void ToEmailStep(const QString& platform = "Tippet", const QString& currency = "Keltrum") {
    app.Tap("Platform " + platform);
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Currency " + currency); }));
    app.Tap("Currency " + currency);
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Account Question") || app.Shown("Email Step"); }));
    if (app.Shown("Account Question")) app.Tap("Own Account");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Email Step"); }));
  }

  void TypeEmail(const QString& email) {
    QQuickItem* field = Find::Named("Cash Out Email");
    ASSERT_TRUE(field);
    field->setProperty("text", QString());
    QQuickItem* input = app.Shown("Cash Out Email");
    ASSERT_TRUE(input);
    app.Tap(input->mapToItem(Stage::Get(), input->boundingRect().center()));
    app.Type(email);
  }

  /// Submits the address and confirms it, as a player does.
  void Submit(const QString& email) {
    TypeEmail(email);
    app.Tap("Cash Out Submit");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Cash Out Confirmation"); }));
    app.Advance(0.4);
    app.Tap("OK");
  }

  QString TextOf(const QString& name) const {
    const QQuickItem* item = app.Shown(name);
    return item ? item->property("text").toString() : QString();
  }

  /// The redeem requests that `functions` answered.
  std::vector<Json> RedeemRequests() const {
    std::vector<Json> requests;
    for (const Json& call : dashboard.functions.Answered()) {
      if (call.contains("transferVia") && !call.contains("code")) requests.push_back(call);
    }
    return requests;
  }

  DashboardApp dashboard;
  Driver& app = dashboard.app;
  InterceptedFunctions& functions = dashboard.functions;
};
