// The whole app on a returning player's profile, with the ways into and through the account view that its road tests
// share.
#pragma once

#include <QClipboard>
#include <QGuiApplication>

#include "accounts/Typing.h"
#include "accounts/providers/CredentialHandler.h"
#include "backend/auth/IProxyUser.h"
#include "backend/startup/BackendManager.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "roads/ReturningPlayer.h"
#include "shell/dashboard/DashboardManager.h"
#include "shell/navigation/UIController.h"
#include "support/Matchers.h"
#include "local/device/DeviceMailbox.h"
#include "support/SimulatedDeviceSupport.h"

class AccountRoad : public testing::Test {
 protected:
  static constexpr double kStartUpSeconds = 60;
  static constexpr auto kPassword = "Sturdy#Pass1";

  explicit AccountRoad(Driver::Options options = {}) : app(WithProfile(std::move(options), player)) {}

  void SetUp() override {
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

  /// The text of the topmost shown item of that name, or empty.
  QString TextOf(const QString& name) const {
    const QQuickItem* item = app.Shown(name);
    return item ? item->property("text").toString() : QString();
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

  ReturningPlayer player;
  Driver app;

 private:
  static Driver::Options WithProfile(Driver::Options options, const ReturningPlayer& returning) {
    options.profile = returning.profile.path();
    return options;
  }

  Lifetime _counting;
  int _setups = [this] {
    DashboardManager::OnUIConfigured.Subscribe(_counting, [this] { ++_setups; });
    return 0;
  }();
};
