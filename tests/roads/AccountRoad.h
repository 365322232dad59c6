// The whole app on a returning player's profile, with the ways into and through the account view that its road tests
// share.
#pragma once

#include <QClipboard>
#include <QGuiApplication>

#include "accounts/Typing.h"
#include "accounts/providers/CredentialHandler.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendManager.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/Stage.h"
#include "framework/scenes/SceneChecker.h"
#include "local/device/DeviceMailbox.h"
#include "roads/ReturningPlayer.h"
#include "shell/dashboard/DashboardManager.h"
#include "shell/navigation/UIController.h"
#include "support/InterceptedFunctions.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

/// The app and what a player does in it.
class AccountApp {
 public:
  static constexpr double kStartUpSeconds = 60;
  static constexpr auto kPassword = "Sturdy#Pass1";

  explicit AccountApp(const Driver::Options& options) : app(options) { functions.Intercept(); }

  /// Up to the dashboard with the backend ready.
  void Start() {
    app.Start();
    ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, kStartUpSeconds));
    ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }, kStartUpSeconds));
  }

  static UIView* ViewOf(UIController::View view) {
    UIController* ui = UIController::Instance();
    return ui ? ui->GetUIView(view) : nullptr;
  }

  static bool IsShowing(UIController::View view) {
    const UIView* shown = ViewOf(view);
    return shown && shown->GetVisibility() == UIView::Visibility::Visible;
  }

  bool IsOnDashboard() const {
    const UIController* ui = UIController::Instance();
    return Driver::HasArrived() && ui && ui->IsViewingDashboard() && !app.Shown("Loading Overlay");
  }

  /// From the dashboard's avatar, as a player does.
  void OpenAccount() {
    ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
    app.Tap("Account Button");
    ASSERT_TRUE(app.WaitUntil([] { return IsShowing(UIController::View::Account); }));
    // The view has set itself up once it shows the account's e-mail.
    ASSERT_TRUE(app.WaitUntil([this] { return !TextOf("Account Email").isEmpty(); }));
    app.Advance(0.5);
  }

  /// A new e-mail account, signed in in place of the guest, and the dashboard set up for it.
  void SignUp(const QString& email) {
    const int setups = _setups;
    CredentialHandler::Instance()->SignUp(email, kPassword);
    ASSERT_TRUE(app.WaitUntil([&] { return Auth::User().IsStandardAccount() && _setups > setups; }));
    ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  }

  /// Finished games of the current account, reported as the game does, and the configuration that follows.
  void PlayGames(int count) {
    for (int game = 0; game < count; ++game) {
      app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::LevelCompleteFunc));
    }
    app.Await(UserDataManager::Instance()->UpdateUserRewardConfig(true));
  }

  /// To a game and back, which makes a new dashboard.
  void PlayAndLeaveTheGame() {
    app.Tap("Play");
    ASSERT_TRUE(app.WaitUntil([] { return Driver::HasArrived() && SceneChecker::IsInGameScene(); }));
    app.Advance(1);
    app.Tap("Back");
    app.Tap("Leave Game");
    ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard() && app.Shown("Play"); }));
  }

  /// The text of the topmost shown item of that name, or empty.
  QString TextOf(const QString& name) const {
    const QQuickItem* item = app.Shown(name);
    return item ? item->property("text").toString() : QString();
  }

  /// Drags the account view's page up until the item lies well inside the screen, as a player scrolls to it.
  void ScrollTo(const QString& name) {
    for (int drag = 0; drag < 6; ++drag) {
      QQuickItem* item = Find::Named(name);
      ASSERT_TRUE(item) << name.toStdString() << " is not active";
      const QRectF place = item->mapRectToItem(Stage::Get(), item->boundingRect());
      if (place.bottom() < Stage::Get()->height() - 40) break;
      app.Drag({270, 760}, {270, 360}, 12);
      app.Advance(1);
    }
  }

  /// Waits for the alert and answers it with the button.
  void Answer(const QString& text, const QString& button) {
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(text); })) << "no alert says " << text.toStdString();
    app.Advance(0.4);
    app.Tap(button);
    ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown(text); }));
  }

  /// The code of the newest mail, as a player takes it: from the phone's notice, copied, and back to the app.
  QString CopyCodeFromTheNewestMail() {
    const auto mails = [] { return TheDevice().Mailbox().All().size(); };
    EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Mail Notice"); }, 10)) << "no mail came";
    app.Tap("Mail Notice");
    EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Copy Code"); }));
    const QString code = TextOf("Mail Code");
    app.Tap("Copy Code");
    app.PressKey(Qt::Key_F2);
    EXPECT_TRUE(app.WaitUntil([&] { return !app.Shown("Device Panel"); }));
    EXPECT_GT(mails(), 0U);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code);
    return code;
  }

  static int Points() {
    const auto urc = UserDataManager::Instance()->GetUserRewardConfigCachedValue();
    return urc ? urc->ZorvoPoints() : -1;
  }

  /// Made before the app, and gone after it.
  InterceptedFunctions functions;
  Driver app;

 private:
  Lifetime _counting;
  int _setups = [this] {
    DashboardManager::OnUIConfigured.Subscribe(_counting, [this] { ++_setups; });
    return 0;
  }();
};

/// A returning player's app, started for each test.
class AccountRoad : public testing::Test, public AccountApp {
 protected:
  explicit AccountRoad(Driver::Options options = {}) : AccountApp(WithProfile(std::move(options))) {}

  void SetUp() override { Start(); }

 private:
  /// Made first, so that the app starts on its profile.
  struct Profile {
    ReturningPlayer player;
  };

  static Driver::Options WithProfile(Driver::Options options) {
    static Profile profile;
    options.profile = profile.player.profile.path();
    return options;
  }
};
