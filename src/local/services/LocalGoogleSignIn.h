// Stands in for the Google sign-in SDK: the phone's Google account chooser, whose picked account signs in with a
// token that the simulated authentication service reads.
#pragma once

#include "local/device/SimulatedDevice.h"
#include "platform/GoogleSignIn.h"

class LocalGoogleSignIn final : public GoogleSignIn {
 public:
  explicit LocalGoogleSignIn(SimulatedDevice& device) : _device(device) {}

  void SetConfiguration(Configuration configuration) override { _configuration = std::move(configuration); }
  std::optional<Configuration> GetConfiguration() const override { return _configuration; }
  void SignIn(Callback done) override;
  void SignInSilently(Callback done) override;
  void SignOut() override;
  void Disconnect() override;

 private:
  /// On the device's own thread.
  void Answer(Callback done, Outcome outcome);
  std::optional<SignInError> ConfigurationError() const;

  SimulatedDevice& _device;
  std::optional<Configuration> _configuration;
  /// The account of the last sign-in, until the app signs out.
  std::optional<Account> _signedIn;
};
