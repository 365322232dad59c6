// Stands in for the Facebook sign-in SDK: its start, and the phone's Facebook account chooser as its login, whose
// picked account signs in with a token that the simulated authentication service reads.
#pragma once

#include "local/device/SimulatedDevice.h"
#include "platform/FacebookSignIn.h"

class LocalFacebookSignIn final : public FacebookSignIn {
 public:
  explicit LocalFacebookSignIn(SimulatedDevice& device) : _device(device) {}

  void SetSelectedAppIndex(int index) override { _appIndex = index; }
  void SetIosUrlSuffix(QString /*suffix*/) override {}

  bool IsInitialized() const override { return _isInitialized; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideApp) override;
  void ActivateApp() override;
  QString AppId() const override;

  void LogInWithReadPermissions(QStringList permissions, LoginCallback done) override;
  void LogInWithTracking(Tracking tracking, QStringList permissions, QString nonce, LoginCallback done) override;
  bool IsLoggedIn() const override { return _loggedIn.has_value(); }
  std::optional<Profile> CurrentProfile() const override;
  void LogOut() override;

 private:
  void LogIn(QString kind, LoginCallback done);

  SimulatedDevice& _device;
  int _appIndex = 0;
  bool _isInitialized = false;
  std::function<void(bool)> _onHideApp;
  std::optional<AccountChooser::Account> _loggedIn;
};
